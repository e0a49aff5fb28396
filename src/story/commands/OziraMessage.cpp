/*
 * Splits one authored text into bubbles and posts them live, replays them in the catch-up, or
 * lists them for the forecast. Live, `Run` compares the whole typing time with the credit: either
 * the bubbles all go out in one loop, or those still uncovered are left to the time manager, which
 * calls back as they fall due. Both ways share `messages` and `sendIndex`, and both end in
 * `SendOziraMessage`, whose last bubble closes the record and continues the story. A picture skips
 * all of this and takes no time.
 */
#include "story/commands/OziraMessage.h"

#include "common/ResourcesPathConfig.h"
#include "common/StoryPictures.h"
#include "common/StrHelper.h"
#include "engine/Application.h"
#include "story/commands/Toasts.h"
#include "story/managers/Forecast.h"
#include "story/managers/MessageMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"

namespace story {

TimeSpan OziraMessage::GetOverallTimeConsumed() {
    return IsPicture() ? TimeSpan::Zero() : pace.TimeConsumed(Bubbles());
}

std::string OziraMessage::GetSummary() const {
    if (IsPicture()) return "# 显示ID为" + imageId + "的图片";  // shows the picture
    return "<color=white>\"" + messageText + "\"</color>";
}

void OziraMessage::Run() {
    const auto& timeMgr = *TimeMgr::instance;
    engine::Log("发消息：还剩时间{0}", timeMgr.LeftTimeSpanInPause());  // a message begins, with this credit

    if (IsPicture()) {
        if (SendPicture(timeMgr.StoryTime())) Continue();
        return;
    }

    // The bubbles are fixed here, so a variable that changes while she types does not alter those
    // still to come.
    messages = Bubbles();
    sendIndex = 0;
    const TimeSpan total = pace.TimeConsumed(messages);
    // With waits of 3 s and 4 s, a credit of 10 s sends both at once, while a credit of 5 s goes
    // to `StartTyping`.
    timeMgr.LeftTimeSpanInPause() >= total ? SendAllOnCredit(total) : StartTyping();
}

void OziraMessage::SendAllOnCredit(TimeSpan total) {
    // Read before the credit is spent, so the bubbles are dated from where the story stood when
    // the message began.
    DateTime sendTime = TimeMgr::instance->StoryTime();
    // The whole sum is spent before the loop, because the last bubble calls `Continue` and the
    // next command must find the credit already reduced.
    SpendCredit(total);
    for (const std::string& bubble : messages) SendOziraMessage(sendTime += WaitBefore(bubble));
}

void OziraMessage::StartTyping() {
    auto& timeMgr = *TimeMgr::instance;
    RegisterCommandInfo();
    MainUI::instance->TogglePointsAni(true);

    std::vector<DateTime> laterTimes;
    DateTime sendTime = timeMgr.StoryTime();
    for (const std::string& bubble : messages) {
        const TimeSpan wait = WaitBefore(bubble);
        // Once one bubble has to wait, those after it wait too, or a short one could overtake it.
        // With a credit of 5 s and waits of 3 s and 4 s, the first goes out now and the second is
        // due 7 s after the story time at the start.
        const bool isCovered = laterTimes.empty() && wait <= timeMgr.LeftTimeSpanInPause();
        SpendCredit(wait);
        sendTime += wait;
        isCovered ? SendOziraMessage(sendTime) : laterTimes.push_back(sendTime);
    }
    if (!laterTimes.empty()) timeMgr.RegisterOziraMessageToSend(std::move(laterTimes), this);
}

void OziraMessage::SendOziraMessage(DateTime sendTime) {
    // A call that comes after the command was left, or after its last bubble, does nothing.
    if (!IsExecuting() || sendIndex >= messages.size()) return;

    const auto shown = MessageMgr::instance->OrderSendMessage(TextMessage(messages, sendIndex, sendTime), true, true,
                                                              /*autoSave=*/false);
    messagesSent.insert(messagesSent.end(), shown.begin(), shown.end());
    // Just the first bubble raises a toast, so a long message does not raise one per line.
    if (sendIndex == 0 && !engine::App().IsFocused()) Toasts::ShowNow();

    if (++sendIndex < messages.size()) return MainUI::instance->TogglePointsAni(true);
    // The record is closed before `Continue`, which may already run the next command.
    EndEntry();
    Continue();
}

/// Also when the story is interrupted in mid-message: what the player has seen stays in the record.
void OziraMessage::EndEntry() {
    // The exchange empties the list, so a second call through `OnStopExecuting` does not save the
    // same messages again.
    MessageMgr::instance->SaveMessage(std::exchange(messagesSent, {}));
    TimeMgr::instance->RestOziraMessageToSend();
    MainUI::instance->TogglePointsAni(false);
}

void OziraMessage::LoadToDo(LoadData& loadData) {
    if (IsPicture()) {
        SendPicture(loadData.ReplayTime());
        return;
    }
    // A replay works on its own list of bubbles and leaves `sendIndex` alone. The bubbles take the
    // replay time as it is, with no typing time between them.
    const auto bubbles = Bubbles();
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        MessageMgr::instance->OrderSendMessage(TextMessage(bubbles, i, loadData.ReplayTime()));
    }
}

OziraCommand* OziraMessage::AddTo(Forecast& forecast, bool isCurrent) {
    // `sendIndex` counts only while this command is running; otherwise it may be left from an
    // earlier run. With one of three bubbles posted, the forecast gets the last two.
    for (const auto& [text, wait] : GetRemainedMessageWaitTime(isCurrent && IsExecuting() ? sendIndex : 0)) {
        forecast.Wait(wait);
        forecast.AddText(text);
    }
    return GetNextCommand();
}

std::vector<OziraMessage::ComingBubble> OziraMessage::GetRemainedMessageWaitTime(std::size_t sentCount) const {
    if (IsPicture()) return {{Forecast::PictureMark, TimeSpan::Zero()}};

    const auto bubbles = Bubbles();
    std::vector<ComingBubble> coming;
    for (std::size_t i = sentCount; i < bubbles.size(); ++i) coming.push_back({bubbles[i], WaitBefore(bubbles[i])});
    return coming;
}

std::vector<std::string> OziraMessage::Bubbles() const {
    // Variables are filled in before the split, so a line break inside a value also starts a new
    // bubble.
    return common::StrHelper::SplitToMessages(GetFlowchart().SubstituteVariables(messageText));
}

TimeSpan OziraMessage::WaitBefore(const std::string& bubble) const {
    return TimeSpan::FromSeconds(pace.WaitBefore(bubble));
}

MessageData OziraMessage::TextMessage(const std::vector<std::string>& bubbles, std::size_t textIndex,
                                      DateTime sendTime) const {
    // The bubbles of one command share its string id, and `textIndex` tells them apart.
    return {
        .text = bubbles[textIndex],
        .stringId = GetStringId(),
        .textIndex = static_cast<int>(textIndex),
        .sendTime = sendTime,
    };
}

bool OziraMessage::SendPicture(DateTime sendTime) {
    if (!common::FindPicture(common::ResourcesPathConfig::ImagePathPrefix, imageId)) {
        engine::LogError("{}", MissingPictureText());
        return false;
    }
    MessageMgr::instance->OrderSendMessage({
        .messageType = common::EMessageType::Image,
        .stringId = GetStringId(),
        .sendTime = sendTime,
        .spriteId = imageId,
    });
    return true;
}

}  // namespace story
