/*
 * Turns a message into timed bubbles and posts them one after another. Compose fixes the texts and
 * their times once; live, Type waits for each bubble, while the catch-up posts them all, those
 * already due, or hands the rest back to Run through headStart. Posted bubbles gather in sent
 * until KeepSentBubbles saves them together. The deadline that Type writes is what TimeTyped later
 * uses to tell how far the typing had come.
 */
#include "dlc/commands/OziraMessage.h"

#include <algorithm>

#include "common/ResourcesPathConfig.h"
#include "common/StoryPictures.h"
#include "common/StrHelper.h"
#include "dlc/commands/WaitSignals.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Clock.h"
#include "engine/Text.h"

namespace dlc {
namespace {

using common::StrHelper::SplitTextWithCharacter;
using common::StrHelper::SplitToMessages;

constexpr std::string_view SummaryLabel = "【<color=#0BFF00>消息</color>】";
constexpr TimeSpan Moment = 1ms;

std::string Substitute(flowchart::Flowchart& flowchart, std::string_view text) {
    // Variables go in first, so a search index inside a variable's value is replaced as well.
    return DlcMessageMgr::instance->ReplaceSearchIndexInText(flowchart.SubstituteVariables(text));
}

}  // namespace

std::string OziraMessage::GetSummary() const {
    if (IsPicture()) {
        // For a picture, the message text serves only to name the speaker.
        const std::string speaker = SplitTextWithCharacter(messageText, WindowKey()).CharacterKey;
        return fmt::format("{}{}：显示ID为{}的图片", SummaryLabel, speaker, imageId);
    }
    std::vector<std::string> lines = SplitToMessages(messageText);
    for (std::string& line : lines) {
        const auto [speaker, text] = SplitTextWithCharacter(line, WindowKey());
        line = fmt::format("{}{}：{}", SummaryLabel, speaker, text);
    }
    return "<color=white>" + engine::Join(lines, "\n") + "</color>";
}

// Counts the text as configured, without speakers and before variables are put in.
int OziraMessage::GetTextWordsCount() const {
    if (IsPicture()) return 0;
    int count = 0;
    for (const std::string& line : SplitToMessages(messageText)) {
        count += common::CountWords(SplitTextWithCharacter(line, WindowKey()).Text);
    }
    return count;
}

TimeSpan OziraMessage::GetOverallTimeConsumed() {
    if (IsPicture()) return TimeSpan::Zero();
    return pace.TimeConsumed(SplitToMessages(Substitute(GetFlowchart(), messageText)));
}

void OziraMessage::UpdateReminderState() {
    MainDlcUI::instance->MarkUnread(WindowKey());
}

std::vector<OziraMessage::Bubble> OziraMessage::Compose() {
    RefreshDynamicVariables();
    if (!IsPicture()) return ComposeText();

    // A missing picture gives an empty list, which Run and LoadToDo report as an error.
    if (!common::FindPicture(common::ResourcesPathConfig::DlcImagePathPrefix, imageId)) return {};
    const std::string speaker = SplitTextWithCharacter(messageText, WindowKey()).CharacterKey;
    DlcMessageData picture{.messageType = common::EMessageType::Image,
                           .characterKey = Substitute(GetFlowchart(), speaker),
                           .stringId = GetStringId(),
                           .spriteId = imageId};
    return {{std::move(picture), TimeSpan::Zero()}};
}

// The speaker is split off before variables are put in, so that a colon which the player typed is only text.
std::vector<OziraMessage::Bubble> OziraMessage::ComposeText() {
    std::vector<Bubble> composed;
    TimeSpan typedAfter;
    int textIndex = 0;
    // Waits of 1 s, 2 s and -1 s give typedAfter values of 1 s, 3 s and 3 s, so the times never go
    // down. If a variable's value splits one line into several pieces, they all share that line's
    // textIndex.
    for (const std::string& line : SplitToMessages(messageText)) {
        const auto [speaker, text] = SplitTextWithCharacter(line, WindowKey());
        DlcMessageData message{
            .characterKey = Substitute(GetFlowchart(), speaker), .stringId = GetStringId(), .textIndex = textIndex++};
        for (std::string& piece : SplitToMessages(Substitute(GetFlowchart(), text))) {
            typedAfter += TimeSpan::FromSeconds(std::max(pace.WaitBefore(piece), 0.f));
            message.text = std::move(piece);
            composed.push_back({message, typedAfter});
        }
    }
    return composed;
}

void OziraMessage::Run() {
    RegisterCommandInfo();
    // With a head start, the bubbles composed in the catch-up are kept, so their texts and times
    // still match the time already covered.
    if (!headStart) bubbles = Compose();
    if (bubbles.empty()) {
        return engine::LogError("{}中的{}{}", GetFlowchart().Name(), ParentBlock().Name(), MissingPictureText());
    }
    // The exchange uses the head start up, so that a later entry types from the beginning.
    Spawn(Type(std::exchange(headStart, std::nullopt).value_or(TimeSpan::Zero())));
}

// With bubbles at 1 s, 3 s and 6 s and 2 s already typed, the first is posted at once. The second
// waits 1 s with the deadline 4 s ahead, and the third waits 3 s with the deadline 3 s ahead.
Task<> OziraMessage::Type(TimeSpan typed) {
    for (const Bubble& bubble : bubbles) {
        if (bubble.typedAfter > typed) {
            // Must be worked out before the exchange below moves typed on to this bubble.
            const DateTime end = engine::Now() + (bubbles.back().typedAfter - typed);
            DlcTimeMgr::instance->SetCommandContinueTime(WindowKey(), end);
            const TimeSpan wait = bubble.typedAfter - std::exchange(typed, bubble.typedAfter);
            co_await DlcMessageMgr::instance->WaitSendMessage(WindowKey(), static_cast<float>(wait.TotalSeconds()));
        }
        Post(bubble.message, engine::Now());
        if (&bubble == &bubbles.front() && !IsPicture()) NotifyIfUnfocused();
    }
    // Saved before GoOn, so that the next command's messages cannot enter the record ahead of
    // these.
    KeepSentBubbles();
    GoOn();
}

// Posting may yield more than one message. If the first call yields two, the first is saved
// immediately and the second waits in sent, because autoSave is off.
void OziraMessage::Post(DlcMessageData message, DateTime sendTime) {
    auto& messages = *DlcMessageMgr::instance;
    message.sendTime = sendTime;
    auto posted = messages.OrderSendMessage(WindowKey(), std::move(message), /*autoScrollToEnd=*/true,
                                            /*isNewMsg=*/true, /*autoSave=*/false);

    // The time stamp before the first bubble would not come again with it, so it is kept at once.
    if (sent.empty() && posted.size() > 1) {
        messages.SaveMessage(WindowKey(), {posted.front()});
        posted.erase(posted.begin());
    }
    std::ranges::move(posted, std::back_inserter(sent));
}

void OziraMessage::KeepSentBubbles() {
    if (sent.empty()) return;
    // Emptying sent here keeps a later call, such as the one from OnStopExecuting, from saving the
    // same bubbles twice.
    DlcMessageMgr::instance->SaveMessage(WindowKey(), std::exchange(sent, {}));
    UpdateReminderState();
}

// Relies on LoadReached having composed the bubbles. They are all posted with the replay clock's
// time, without typing waits.
void OziraMessage::LoadToDo(DlcLoadData& data) {
    if (bubbles.empty()) return engine::LogError("{}", MissingPictureText());
    if (IsPicture()) bubbles.front().message.stringId.clear();  // a replayed picture is saved without one
    for (const Bubble& bubble : bubbles) Post(bubble.message, data.Clock());
    KeepSentBubbles();
    RegisterCommandInfo();
}

TimeSpan OziraMessage::TimeTyped(const DlcLoadData& data) {
    if (bubbles.empty()) return TimeSpan::Zero();
    // A saved deadline was derived from the bubbles' own times, so the whole must come from them
    // too. With 6 s in all and 2 s left, 4 s have been typed.
    const TimeSpan whole = data.hasSavedDeadline ? bubbles.back().typedAfter : GetOverallTimeConsumed();
    return whole - data.NewCommandLeftTime;
}

// The last bubble is always left to be typed: the story must not run on live while other windows are being re-armed.
void OziraMessage::LoadOver(DlcLoadData& data) {
    if (!bubbles.empty()) {
        // With 4 s typed, 5 s left to catch up and the last bubble at 6 s, the sum of 9 s is cut
        // to 5.999 s. Type then posts the earlier bubbles at once and waits 1 ms for the last. A
        // picture, at zero, gets -1 ms and so waits as well.
        const TimeSpan typed = std::max(TimeTyped(data) + data.LeftTimeSpan(), TimeSpan::Zero());
        headStart = std::min(typed, bubbles.back().typedAfter - Moment);
    }
    ExecuteFromHere();
}

void OziraMessage::LoadStopped(DlcLoadData& data) {
    const TimeSpan typed = TimeTyped(data);
    // Without this, a bubble that needs no typing would be posted although the command had not
    // begun.
    if (typed <= TimeSpan::Zero()) return;
    for (const Bubble& bubble : bubbles) {
        // With bubbles at 1 s, 3 s and 6 s and 4 s typed, the first two are posted and the third
        // is dropped.
        if (bubble.typedAfter <= typed) Post(bubble.message, data.Clock());
    }
    KeepSentBubbles();
}

}  // namespace dlc
