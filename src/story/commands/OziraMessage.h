#pragma once

#include "common/commands/Messages.h"
#include "story/commands/OziraCommand.h"
#include "story/managers/MessageData.h"

namespace story {

/// The heroine writes: one bubble per line, each after its typing time, or a picture.
class OziraMessage final : public common::MessageCommand<OziraCommand> {
public:
    TimeSpan GetOverallTimeConsumed() override;
    std::string GetSummary() const override;

    /// Posts the next bubble. The time manager calls it as each falls due.
    void SendOziraMessage(DateTime sendTime);

    void LoadToDo(LoadData& loadData) override;
    void LoadOver(LoadData&) override { ExecuteFromNext(); }
    OziraCommand* AddTo(Forecast& forecast, bool isCurrent) override;

private:
    struct ComingBubble {
        std::string text;
        TimeSpan wait;  // since the bubble before it
    };

    void Run() override;
    void OnStopExecuting() override { EndEntry(); }

    std::vector<std::string> Bubbles() const;
    std::vector<ComingBubble> GetRemainedMessageWaitTime(std::size_t sentCount) const;
    TimeSpan WaitBefore(const std::string& bubble) const;
    MessageData TextMessage(const std::vector<std::string>& bubbles, std::size_t textIndex, DateTime sendTime) const;
    /// False, with a logged error, when there is no such picture.
    bool SendPicture(DateTime sendTime);

    void SendAllOnCredit(TimeSpan total);
    void StartTyping();
    void EndEntry();

    std::vector<std::string> messages;
    std::size_t sendIndex = 0;
    /// They join the record together, after the last: a save in between replays the whole command.
    std::vector<MessageData> messagesSent;
};

}  // namespace story
