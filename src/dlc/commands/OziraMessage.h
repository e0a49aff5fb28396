#pragma once

#include <optional>

#include "common/commands/Messages.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/managers/DlcMessageData.h"

namespace dlc {

/// A character speaks: one bubble per line, each after its typing time, or one picture.
///
/// The bubbles enter the record together, when the command ends or its window is stopped. A save in between holds
/// the moment at which the typing will end, from which the catch-up knows the bubbles that had been shown.
class OziraMessage final : public common::MessageCommand<DlcOziraCommand> {
public:
    std::string GetSummary() const override;
    int GetTextWordsCount() const override;

    TimeSpan GetOverallTimeConsumed() override;
    void UpdateReminderState() override;

    TimeSpan TimeLeftWithoutDeadline() override { return TimeSpan::Zero(); }
    void LoadReached() override { bubbles = Compose(); }
    void LoadToDo(DlcLoadData& data) override;
    void LoadOver(DlcLoadData& data) override;
    void LoadStopped(DlcLoadData& data) override;

private:
    struct Bubble {
        DlcMessageData message;
        /// From the start of the command.
        TimeSpan typedAfter;
    };

    void Run() override;
    void OnStopExecuting() override { KeepSentBubbles(); }

    /// None for a picture that does not exist.
    std::vector<Bubble> Compose();
    std::vector<Bubble> ComposeText();

    Task<> Type(TimeSpan typed);
    void Post(DlcMessageData message, DateTime sendTime);
    void KeepSentBubbles();
    /// How long the character has been typing by the replay clock.
    TimeSpan TimeTyped(const DlcLoadData& data);

    /// As the variables stood when the story reached the command.
    std::vector<Bubble> bubbles;
    std::vector<DlcMessageData> sent;
    /// Set when the next entry takes over from the catch-up: the typing time that has been covered.
    std::optional<TimeSpan> headStart;
};

}  // namespace dlc
