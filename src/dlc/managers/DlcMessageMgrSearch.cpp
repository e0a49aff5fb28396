// The search field, which finds documents and chats by their index words.

#include "common/Funcs.h"
#include "common/TypedText.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Text.h"

namespace dlc {

using common::ExecuteFlowChartInfoWithWindowKey;
using common::SearchTextFileIndexer;

// Decides what a text typed into the search field opens. An exact document index is tried first,
// then a window's search code, and failing both, the screen shows whether some document index
// contains the text. RequireSearchInput has to run before this, as it connects the field's event
// to Search. Windows opened this way are noted in `windowKeyCameFromSearch`, which CameFromSearch
// consults.
void DlcMessageMgr::RequireSearchInput() {
    if (!HasKeyboard()) return;
    const auto& screen = *MainDlcUI::instance;
    screen.SearchInputField.SetFontSize(screen.PlayerInputFontSize);
    // Drops the earlier subscription, so calling this twice does not run Search twice for one
    // Enter.
    DoFinishInputSearch.Clear();
    DoFinishInputSearch.Subscribe(*this, [this](const std::string& text) { Search(text); });
}

void DlcMessageMgr::Search(const std::string& text) {
    const auto& screen = *MainDlcUI::instance;
    // `text` is OnUpdate's own copy, so emptying the field does not change it.
    common::ClearTypedText(screen.SearchInputField);
    if (OpenExactMatch(text)) return;

    // The typed text must lie within the index, not the other way round: "harb" is near "harbour",
    // but "harbours" is not.
    const bool isNearMatch = std::ranges::any_of(SearchTextFileIndexersList(), [&](const SearchTextFileIndexer& each) {
        return engine::Contains(each.index, text);
    });
    if (isNearMatch) screen.PcDlcUI().ResetNowCharacterBtn();
    screen.FuzzySearchDetail.SetDisplayed(isNearMatch);
    // The mask appears only when there is neither a near match nor a window in view.
    screen.RightMask.SetDisplayed(!isNearMatch && !DlcGameMgr::instance->NowKey);
}

bool DlcMessageMgr::OpenExactMatch(const std::string& text) {
    const auto& screen = *MainDlcUI::instance;
    const auto isOpen = [&](const std::string& windowKey) { return screen.MessageWindows.Find(windowKey) != nullptr; };
    const auto show = [&](const std::string& windowKey, bool isTextFile) {
        // Noted before the click is simulated, so CameFromSearch already holds true for the window
        // while the click is handled.
        windowKeyCameFromSearch.push_back(windowKey);
        screen.PcDlcUI().OnCharacterBtnClicked(windowKey, isTextFile);
    };

    const auto& documents = SearchTextFileIndexersList();
    if (const auto exact = std::ranges::find(documents, text, &SearchTextFileIndexer::index);
        exact != documents.end()) {
        const std::string windowKey = common::Funcs::GetDlcFlowChartWindowKey(exact->flowchartName);
        if (!isOpen(windowKey) && StartTextFileInSearch(*exact)) show(windowKey, true);
        // A document match ends the search even if its window is already open or did not start, so
        // codes and near matches are not tried.
        return true;
    }

    const auto& codes = DlcGameMgr::instance->RandomToWindowKeyDic;
    const auto code = codes.find(text);
    // Unlike a document, a code whose window is open or fails to start counts as no match, and
    // Search goes on to near matches.
    if (code == codes.end() || isOpen(code->second) || !StartChartInSearch(code->second)) return false;
    show(code->second, false);
    return true;
}

bool DlcMessageMgr::StartChartInSearch(const std::string& windowKey) {
    const auto& starts = SearchExecuteFlowChartInfos();
    const auto start = std::ranges::find(starts, windowKey, &ExecuteFlowChartInfoWithWindowKey::windowKey);
    // A window that has no start entry is never passed to OpenWindow.
    return start != starts.end() && DlcGameMgr::instance->OpenWindow(start->flowchartName, start->blockName);
}

bool DlcMessageMgr::StartTextFileInSearch(const SearchTextFileIndexer& indexer) {
    return DlcGameMgr::instance->OpenWindow(indexer.flowchartName, indexer.blockName, /*asTextFile=*/true);
}

bool DlcMessageMgr::CameFromSearch(std::string_view windowKey) const {
    return std::ranges::count(windowKeyCameFromSearch, windowKey) > 0;
}

std::string DlcMessageMgr::ReplaceSearchIndexInText(std::string text) const {
    const auto& game = *DlcGameMgr::instance;
    const auto& codes = game.WindowToRandomKeyDic;
    for (const auto& [index, windowKey] : SearchWindowKeyIndexersList()) {
        if (index.empty() || game.RandomToWindowKeyDic.contains(index)) continue;
        const auto code = codes.find(windowKey);
        // Each pass works on the text left by the one before, so list order matters: with "ab"
        // listed before "abc", the text "abc" becomes the code for "ab" followed by "c".
        if (code != codes.end()) text = engine::ReplaceAll(text, index, code->second);
    }
    return text;
}

}  // namespace dlc
