// What the message manager keeps for each window, and how that is saved.

#include "common/Funcs.h"
#include "common/Relocalize.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcLocalizationMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Scheduler.h"

namespace dlc {

// Holds the state kept for a window, namely whether it is dead, the note on its character, its
// running delays and its record, and moves what must last into and out of the progress data.
// Initialize sets up a new game from the first flowcharts, while Load replaces that state with the
// saved one. Delays are not saved; they count down frame by frame and end early when the window's
// scope is cancelled.
void DlcMessageMgr::InitFieldWithWindowKey(const std::string& windowKey) {
    WindowKeyIsDeadDic[windowKey] = false;
    // The player may have met the character in a group, and written a note there.
    CharacterNoteDic[windowKey] = NoteOn(windowKey);
}

bool DlcMessageMgr::IsDead(std::string_view windowKey) const {
    const bool* isDead = WindowKeyIsDeadDic.Find(windowKey);
    return isDead && *isDead;
}

Task<> DlcMessageMgr::WaitSendMessage(std::string windowKey, float seconds) {
    // Whether the window is dead is checked once, before the wait. Marking it dead later does not
    // shorten a delay already running; CancelMessageSendWait does.
    if (!IsDead(windowKey)) co_await RegisterDelay(windowKey, seconds);
}

Task<> DlcMessageMgr::RegisterDelay(std::string windowKey, float delaySeconds) {
    // The first wait in a window creates its scope. The token is taken once, before the loop, so
    // this wait is tied to the scope as it was at the start.
    const engine::Lifetime patience = delays[windowKey].Token();
    TimeSpan left = TimeSpan::FromSeconds(delaySeconds);
    // One second at 0.25 seconds a frame ends after four frames. A delay of zero or less ends
    // without waiting for a frame.
    while (left > TimeSpan::Zero() && !patience.Ended()) {
        co_await engine::NextFrame();
        left -= engine::DeltaTime();
    }
}

void DlcMessageMgr::CancelMessageSendWait(std::string_view windowKey) {
    // Looked up with `find`, so a window that has never waited gets no scope and nothing happens.
    if (const auto found = delays.find(windowKey); found != delays.end()) found->second.Cancel();
}

void DlcMessageMgr::Initialize(DlcProgressData&) {
    messageRecord = {};
    for (const auto& first : DlcGameMgr::instance->FirstExecuteFlowChartInfos()) {
        InitFieldWithWindowKey(common::Funcs::GetDlcFlowChartWindowKey(first.flowchartName));
    }
    PlayerName = PlayerKey;
    PlayerSign.clear();
}

void DlcMessageMgr::Save(DlcProgressData& progress) {
    const auto& screen = *MainDlcUI::instance;

    // Hands over the shared pointer, not a copy of the record, so later changes to the record show
    // in `progress` as well.
    for (const auto& [windowKey, record] : messageRecord) progress.Window(windowKey).messageRecord = record;
    for (const auto& [windowKey, button] : screen.ElementInCharacterBtns) {
        DlcEveryChartData& window = progress.Window(windowKey);
        window.unreadMessageCount = button.UnreadMessageCount;
        window.isAppearInteractReminder = button.InteractReminder.Displayed();
    }
    // Keys and flags go into two parallel lists, paired by position, so both must grow together.
    // As they are appended, lists that already had entries would end up with duplicates. The notes
    // below work the same way.
    for (const auto& [windowKey, isDead] : WindowKeyIsDeadDic) {
        progress.windowKeyIsDeadDic.windowKey.push_back(windowKey);
        progress.windowKeyIsDeadDic.isDead.push_back(isDead);
    }
    for (const auto& [characterKey, note] : CharacterNoteDic) {
        progress.characterNoteDic.characterKeys.push_back(characterKey);
        progress.characterNoteDic.notes.push_back(note);
    }
    progress.windowKeyCameFromSearch = windowKeyCameFromSearch;
    progress.playerName = PlayerName;
    progress.playerSign = PlayerSign;
    progress.topWindowKey = screen.TopWindowKeys;
}

Task<> DlcMessageMgr::Load(DlcProgressData& progress) {
    // The rest runs a frame later and `progress` is a reference, so the caller must keep it alive
    // until this task is done.
    co_await engine::NextFrame();
    auto& screen = *MainDlcUI::instance;
    const flowchart::Localization& localization = DlcLocalizationMgr::instance->Localization();
    const std::string name = progress.variableArrayTable.StringOf("name");

    // Names and notes are restored before the loop below, because NameOf reads them when it labels
    // the buttons.
    WindowKeyIsDeadDic = progress.windowKeyIsDeadDic.ToDic();
    CharacterNoteDic = progress.characterNoteDic.ToDic();
    windowKeyCameFromSearch = progress.windowKeyCameFromSearch;
    PlayerName = progress.playerName;
    PlayerSign = progress.playerSign;
    screen.RestoreTopWindowKeys(progress.topWindowKey);

    for (const auto& [windowKey, window] : progress.dlcChartDataDic.ToDic()) {
        // A window saved without a record gets an empty one, since the next line dereferences it.
        if (!window->messageRecord) window->messageRecord = std::make_shared<MessageRecord>();
        common::Relocalize(*window->messageRecord, localization, name, common::Speakers::Prefixed);
        messageRecord[windowKey] = window->messageRecord;

        // A saved window need not have a button. Its record is restored all the same, and just the
        // badges and the name are skipped.
        if (ElementInCharacterBtn* button = screen.ElementInCharacterBtns.Find(windowKey)) {
            button->RestoreBadges(window->unreadMessageCount, window->isAppearInteractReminder);
            button->SetName(NameOf(windowKey));
        }
    }
}

}  // namespace dlc
