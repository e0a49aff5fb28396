#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/commands/FlowchartPosInfo.h"
#include "dlc/managers/DlcMessageData.h"
#include "dlc/managers/DlcVariableTables.h"
#include "dlc/managers/SetVariableDelayInfo.h"
#include "dlc/managers/WindowTable.h"
#include "engine/Task.h"

namespace dlc {

/// One window's saved state. The position names the command that has yet to finish, and `commandToContinueTime` is
/// when it will: the largest date when it has no end, the smallest when the window's story has run out there.
struct DlcEveryChartData {
    std::shared_ptr<MessageRecord> messageRecord;  // shared with the message manager; may be null
    std::string flowchartPrefabName;
    std::string blockName;
    int commandIndex = -1;
    std::string commandToContinueTime;
    std::string latestMsgSentTime;
    bool playerCanSkip = true;
    int unreadMessageCount = 0;
    bool isAppearInteractReminder = false;

    void Fields(auto& field) {
        field("messageRecord", messageRecord);
        field("flowchartPrefabName", flowchartPrefabName);
        field("blockName", blockName);
        field("commandIndex", commandIndex);
        field("commandToContinueTime", commandToContinueTime);
        field("latestMsgSentTime", latestMsgSentTime);
        field("playerCanSkip", playerCanSkip);
        field("unreadMessageCount", unreadMessageCount);
        field("isAppearInteractReminder", isAppearInteractReminder);
    }

    common::FlowchartPosInfo Position() const { return {flowchartPrefabName, blockName, commandIndex}; }
    void SetPosition(const common::FlowchartPosInfo& position);
};

// Maps are saved as two parallel lists. Their `ToDic` warns of lists that are empty or of unequal length, and throws
// `std::invalid_argument` for a key that is repeated or has no value.

struct DlcChartDataDic {
    std::vector<std::string> dlcWindowKey;
    std::vector<DlcEveryChartData> dlcChartData;

    void Fields(auto& field) {
        field("dlcWindowKey", dlcWindowKey);
        field("dlcChartData", dlcChartData);
    }

    /// The record's own entries, in its order.
    WindowTable<DlcEveryChartData*> ToDic();
    int Count() const;
    void Clear() { *this = {}; }
};

struct WindowKeyIsDeadDic {
    std::vector<std::string> windowKey;
    std::vector<bool> isDead;

    void Fields(auto& field) {
        field("windowKey", windowKey);
        field("isDead", isDead);
    }

    WindowTable<bool> ToDic() const;
};

struct CharacterNoteDic {
    std::vector<std::string> characterKeys;
    std::vector<std::string> notes;

    void Fields(auto& field) {
        field("characterKeys", characterKeys);
        field("notes", notes);
    }

    WindowTable<std::string> ToDic() const;
};

/// The second story's progress record, which covers all its windows.
struct DlcProgressData {
    DlcChartDataDic dlcChartDataDic;
    std::string latestSaveTime;
    VariableArrayTable variableArrayTable;
    std::string bgMusicId;
    bool hasGameOver = false;
    WindowKeyIsDeadDic windowKeyIsDeadDic;
    CharacterNoteDic characterNoteDic;
    std::vector<std::string> windowKeyCameFromSearch;
    std::string playerName = "Player";
    std::string playerSign;
    std::vector<std::string> topWindowKey;
    std::vector<SetVariableDelayInfo> delayedVariableChanges;

    void Fields(auto& field) {
        field("dlcChartDataDic", dlcChartDataDic);
        field("latestSaveTime", latestSaveTime);
        field("variableArrayTable", variableArrayTable);
        field("bgMusicId", bgMusicId);
        field("hasGameOver", hasGameOver);
        field("windowKeyIsDeadDic", windowKeyIsDeadDic);
        field("characterNoteDic", characterNoteDic);
        field("windowKeyCameFromSearch", windowKeyCameFromSearch);
        field("playerName", playerName);
        field("playerSign", playerSign);
        field("topWindowKey", topWindowKey);
        field("delayedVariableChanges", delayedVariableChanges);
    }

    bool IsValid() const { return !dlcChartDataDic.dlcWindowKey.empty(); }
    /// Empty when the game can start from this record.
    std::string WhyNotLoadable() const;

    /// The window's entry, which is appended when the key is new.
    DlcEveryChartData& Window(std::string_view windowKey);
    const DlcEveryChartData* FindWindow(std::string_view windowKey) const;

    /// Whether the window is saved, and with a deadline.
    bool ContinueTimeIsLegal(std::string_view windowKey) const;

    /// Leaves of the story only its keeping variables, and tells whether no window is left.
    bool TryClearDataWithoutKeeping();
};

/// A manager that keeps a share of the progress. Each writes only its own fields.
class IDlcProgressSaveLoader {
public:
    virtual ~IDlcProgressSaveLoader() = default;

    /// The state of a new game. The record is the one read at start-up, which was not valid.
    virtual void Initialize(DlcProgressData& progress) = 0;
    virtual void Save(DlcProgressData& progress) = 0;
    /// The record outlives the task.
    virtual Task<> Load(DlcProgressData& progress) = 0;
};

}  // namespace dlc
