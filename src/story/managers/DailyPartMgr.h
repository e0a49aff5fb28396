#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DataAssets.h"
#include "common/SingletonMono.h"
#include "common/commands/FlowchartPosInfo.h"
#include "engine/DateTime.h"
#include "engine/Resources.h"
#include "story/managers/ISaveLoader.h"

namespace story {

class OziraCommand;

/// The daily mode: an open-ended flowchart paced by the clock, into which short episodes are slipped, once each, when
/// their window of dates and times of day is open.
class DailyPartMgr final : public common::SingletonMono<DailyPartMgr>, public ISaveLoader {
public:
    static inline const std::string DefaultFirstDailyFlowchartName = "Daily_1-1";
    static constexpr TimeSpan CheckInsertInterval = 5s;

    /// An insert that the catch-up is to replay.
    struct LoadedInsert {
        OziraCommand* firstCommand;
        /// When it would have begun, had the game been open.
        DateTime start;
    };

    /// Without a readable list of windows there are no inserts.
    DailyPartMgr();

    void Fields(auto& field) { field("dailyInsertConfigs", dailyInsertConfigs); }

    bool DailyIsUndergoing() const { return dailyIsUndergoing; }
    bool IsInDailyInsert() const { return isInDailyInsert; }
    /// Whether the story is inside a wait for a clock time, which is where an insert may come.
    bool IsDailyWaiting() const { return isDailyWaiting; }
    void SetIsDailyWaiting(bool value) { isDailyWaiting = value; }
    const common::FlowchartPosInfo& SavedDailyFlowchartPos() const { return savedDailyFlowchartPos; }

    /// The target of a wait for tomorrow's clock time, kept so that coming back to the wait does not add a day.
    DateTime NeedNewDayMarkDate() const { return needNewDayMarkDate; }
    const std::string& NeedNewDayMarkCommand() const { return needNewDayMarkCommand; }
    void SetNeedNewDayMark(std::string command, DateTime date);

    /// Enters the daily mode and switches to its flowchart.
    void StartDailyPart();
    /// The state alone: the catch-up goes to the flowchart by itself.
    void MarkDailyPartStarted();

    /// Starts the first insert that is due, and answers whether there was one.
    bool DoCheckDailyInsert();
    /// For the catch-up: loads the first insert that is due, without running it.
    std::optional<LoadedInsert> LoadTryCheckDailyInsert();

    /// Ends the insert and goes back to the interrupted wait.
    void ExitDailyInsert();
    /// The state alone. False, with a warning, outside an insert.
    bool MarkDailyInsertEnded();

    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    void OnUpdate() override;

    const common::SingleDailyInsertConfig* TakeDueInsert();

    std::shared_ptr<const common::DailyInsertConfigs> dailyInsertConfigs;
    std::vector<std::string> hasTriggeredDailyInserts;
    bool dailyIsUndergoing = false;
    bool isDailyWaiting = false;
    bool isInDailyInsert = false;
    common::FlowchartPosInfo savedDailyFlowchartPos;
    DateTime needNewDayMarkDate;
    std::string needNewDayMarkCommand;
    TimeSpan checkInsertTimer;
};

}  // namespace story
