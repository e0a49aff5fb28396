#pragma once

#include <functional>
#include <map>
#include <optional>

#include "common/Enumerations.h"
#include "common/SingletonMono.h"
#include "dlc/managers/DlcProgressData.h"
#include "engine/Event.h"

namespace dlc {

class DlcOziraCommand;

/// What a timed default does besides taking its block. There is nothing so far.
enum class EAdditionalDCAction { Null = 0 };

/// What a window does when its wait is over.
struct Continuation {
    engine::Handle<DlcOziraCommand> command;
    common::ECommandContinueMode mode = common::ECommandContinueMode::OnlyContinue;
    /// The command is a `WaitTimeForCondition`, which may end before its deadline.
    bool isWaitForCondition = false;
    std::vector<EAdditionalDCAction> additionalDCActions = {};
    std::function<void()> additionalAction = {};
};

/// Keeps each window's one wait and the delayed variable changes, and serves them in the order in which they fall due.
class DlcTimeMgr final : public common::SingletonMono<DlcTimeMgr>, public IDlcProgressSaveLoader {
public:
    /// In place of a deadline: the window's block has run out, and its position has nothing left to do.
    static constexpr DateTime StoryRanOut = DateTime::Min();

    void InitFieldWithWindowKey(std::string_view windowKey) { windows[windowKey] = {}; }

    // Waits.

    /// False, and nothing changes, while the window is waiting already.
    bool RegisterCommandToContinue(std::string_view key, DateTime time, Continuation continuation);
    /// The same with the deadline that the window has.
    bool RegisterCommandToContinue(std::string_view key, Continuation continuation);
    bool IsWaiting(std::string_view key) const;
    /// It is waiting, and at a wait command rather than at options with a timed default.
    bool RestsAtWait(std::string_view key) const;

    /// When the command at the window's position ends. It is saved with the position even while nothing is
    /// registered, as during typing or before a wait has begun.
    DateTime CommandContinueTime(std::string_view key) const;
    void SetCommandContinueTime(std::string_view key, DateTime time) { windows[key].commandContinueTime = time; }

    /// Forgets the window's wait and deadline, and withdraws its options.
    void ResetContinueRegister(const std::string& key);
    void ClearAllOptionsAndEvent(const std::string& key);
    engine::Event<>& OnClearAllOption(std::string_view key) { return windows[key].onClearAllOption; }

    bool PlayerCanSkip(std::string_view key) const;
    void SetPlayerCanSkip(std::string_view key, bool value) { windows[key].playerCanSkip = value; }
    void SkipWait(std::string_view key);

    // Delayed variable changes.

    void RegisterCommandToSetVariable(std::string key, flowchart::Value value, DateTime due);
    /// The largest date when none is pending.
    DateTime NextVariableChangeTime() const;
    void ApplyVariableChangesDueBy(DateTime moment);

    // Messages.

    /// Notes the window's newest send time, and tells whether a time stamp is due before that message.
    bool CheckAndRefreshMessageSentTime(std::string_view key, DateTime sendTime);
    DateTime LatestMsgSentTime(std::string_view key) const;
    static std::string SubDateTimeVariable(std::string_view text);

    void Initialize(DlcProgressData& progress) override;
    void Save(DlcProgressData& progress) override;
    Task<> Load(DlcProgressData& progress) override;

private:
    struct Window {
        DateTime latestMsgSentTime = DateTime::Min();
        DateTime commandContinueTime = DateTime::Max();
        std::optional<Continuation> continuation;
        TimeSpan untilConditionTest;
        bool playerCanSkip = true;
        engine::Event<> onClearAllOption;

        bool IsDueAt(DateTime now) const { return continuation && commandContinueTime <= now; }
    };

    struct VariableChange {
        std::string key;
        flowchart::Value value;
    };

    void OnUpdate() override;
    /// The keys of the waiting windows, the earliest deadline first.
    std::vector<std::string> WaitingWindows() const;
    /// Tests the condition of a window that waits for one, every half second.
    bool IsConditionMet(const std::string& key);
    void Resume(const std::string& key);

    WindowTable<Window> windows;
    std::multimap<DateTime, VariableChange> variableChanges;
};

}  // namespace dlc
