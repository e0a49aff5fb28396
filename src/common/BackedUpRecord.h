#pragma once

#include <functional>

#include "common/JsonTool.h"

namespace common {

/// What was found out about record files in this run, so that a save need not read the file that it replaces.
namespace verdicts {

void Remember(std::string_view fileName, bool usable);
/// Nothing when the file is not, or no longer, the one that was judged.
std::optional<bool> Recall(std::string_view fileName);
void ReportUnloadable(std::string_view fileName, std::string_view reason);
void ReportChoicesSetToDefaults(std::string_view fileName);

}  // namespace verdicts

/// A record file with a twin that holds the last usable record before it. It holds only the two names.
///
/// A record is usable when its `IsValid` (a field or a method) is true and it can be loaded. One that might parse
/// and yet not load has `std::string WhyNotLoadable() const`, which is empty when all is well. One that holds choices
/// with a default each, such as a language, may have `void SetUnknownChoicesToDefaults()`, which mends those that are
/// out of range.
template <class Record>
class BackedUpRecord {
public:
    BackedUpRecord(std::string mainName, std::string backupName)
        : mainName(std::move(mainName)), backupName(std::move(backupName)) {}

    /// A main file that is not usable never replaces the backup. A failed write is logged and thrown on.
    void Save(const Record& record) const {
        if (MainIsUsable()) JsonTool::CopyData(mainName, backupName);
        JsonTool::SaveData(record, mainName);

        const bool isWhatWillBeRead = JsonTool::LoadPath(mainName) == JsonTool::SavePath(mainName);
        if (isWhatWillBeRead) verdicts::Remember(mainName, IsValid(record) && WhyNotLoadable(record).empty());
    }

    /// The main record if it is usable, and otherwise the backup, which may not be valid either. When neither is
    /// usable, a valid record that only its choices out of range keep from loading is taken with those choices at
    /// their defaults: the main file's, or else the backup's.
    Record Load() const {
        Reading main = Read(mainName);
        if (main.IsUsable()) return std::move(main.record);
        Reading backup = Read(backupName);
        if (backup.IsUsable()) return std::move(backup.record);

        for (Reading* reading : {&main, &backup}) {
            if (WithChoicesAtDefaults(*reading)) return std::move(reading->record);
        }
        return backup.problem.empty() ? std::move(backup.record) : Record{};
    }

    /// The backup goes first: alone, it would bring back an older state.
    void Delete(bool deleteAll) const {
        JsonTool::DeleteData(backupName, deleteAll);
        JsonTool::DeleteData(mainName, deleteAll);
    }

private:
    static bool IsValid(const Record& record) { return std::invoke(&Record::IsValid, record); }

    static std::string WhyNotLoadable([[maybe_unused]] const Record& record) {
        if constexpr (requires { record.WhyNotLoadable(); }) {
            return record.WhyNotLoadable();
        } else {
            return {};
        }
    }

    /// A file's record as it was read: a new one, which is not valid, when the file is missing or unreadable.
    struct Reading {
        std::string fileName;
        Record record;
        /// Why a valid record cannot be loaded; empty when it can.
        std::string problem;

        bool IsUsable() const { return IsValid(record) && problem.empty(); }
    };

    static Reading Read(const std::string& fileName) {
        Reading reading{fileName, *JsonTool::LoadData<Record>(fileName), {}};
        if (IsValid(reading.record)) reading.problem = WhyNotLoadable(reading.record);
        if (!reading.problem.empty()) verdicts::ReportUnloadable(fileName, reading.problem);
        verdicts::Remember(fileName, reading.IsUsable());
        return reading;
    }

    /// Whether mending its choices has made the record loadable. The file still counts as unusable.
    static bool WithChoicesAtDefaults([[maybe_unused]] Reading& reading) {
        if constexpr (requires { reading.record.SetUnknownChoicesToDefaults(); }) {
            if (!IsValid(reading.record) || reading.problem.empty()) return false;
            Record mended = reading.record;
            mended.SetUnknownChoicesToDefaults();
            if (!WhyNotLoadable(mended).empty()) return false;
            verdicts::ReportChoicesSetToDefaults(reading.fileName);
            reading.record = std::move(mended);
            return true;
        } else {
            return false;
        }
    }

    bool MainIsUsable() const {
        if (const auto verdict = verdicts::Recall(mainName)) return *verdict;
        return Read(mainName).IsUsable();
    }

    std::string mainName;
    std::string backupName;
};

}  // namespace common
