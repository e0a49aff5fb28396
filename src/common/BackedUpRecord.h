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

}  // namespace verdicts

/// A record file with a twin that holds the last usable record before it. It holds only the two names.
///
/// A record is usable when its `IsValid` (a field or a method) is true and it can be loaded. One that might parse
/// and yet not load has `std::string WhyNotLoadable() const`, which is empty when all is well.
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

    /// The main record if it is usable, and otherwise the backup, which may not be valid either.
    Record Load() const {
        Record record = Read(mainName);
        if (IsValid(record)) return record;
        return Read(backupName);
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

    /// A record that cannot be loaded reads as a new one, which is not valid.
    static Record Read(const std::string& fileName) {
        Record record = *JsonTool::LoadData<Record>(fileName);
        const std::string problem = IsValid(record) ? WhyNotLoadable(record) : std::string{};
        if (!problem.empty()) {
            verdicts::ReportUnloadable(fileName, problem);
            record = Record{};
        }
        verdicts::Remember(fileName, IsValid(record));
        return record;
    }

    bool MainIsUsable() const {
        if (const auto verdict = verdicts::Recall(mainName)) return *verdict;
        return IsValid(Read(mainName));
    }

    std::string mainName;
    std::string backupName;
};

}  // namespace common
