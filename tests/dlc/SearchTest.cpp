/*
 * Types words into the game's search field and follows what opens: an ordinary chat, or a
 * document, which shows a page and no bar for the player's input. A test sets up a story, lets a
 * search or a flowchart command open the window, and compares the screen with the chat's data.
 * Several tests look again after a reopening, which shows what the save has kept.
 */
#include "dlc/Cast.h"

namespace dlc::cast {
namespace {

using support::Game;
using testing::ElementsAre;

TEST(Search, ADocumentOpensOnceByItsWholeIndexAndIsThereAfterReopening) {
    Game game{Story()};
    game.ShowWindow("Ann");

    game.Search("nothing");
    EXPECT_TRUE(Screen().NowMessageWindow.IsShown());
    // A part of the index LOG-7 is enough for the detail, which takes RightMask's place until a
    // search matches nothing.
    game.Search("LOG");
    EXPECT_TRUE(game.Find("FuzzySearchDetail").IsShown());
    EXPECT_FALSE(game.Find("RightMask").IsShown());
    game.Search("nothing");
    EXPECT_FALSE(game.Find("FuzzySearchDetail").IsShown());
    EXPECT_TRUE(game.Find("RightMask").IsShown());

    game.Search("LOG-7");
    game.Frames(2);
    EXPECT_TRUE(game.Find("Page").IsShown());
    EXPECT_FALSE(game.Find("PlayerInteractBar").IsShown());
    game.ShowWindow("Ann");
    EXPECT_TRUE(game.Find("PlayerInteractBar").IsShown());
    // The index has already opened its document, so a second search leaves the page hidden, yet
    // still empties the field.
    game.Search("LOG-7");
    EXPECT_FALSE(game.Find("Page").IsShown());
    EXPECT_EQ(Screen().SearchInputField.Value(), "");

    game.ReopenAfter(1h);
    EXPECT_THAT(ListedNames(), ElementsAre("Outside", "Ann", "Crew", "Player", "Log"));
    game.ShowWindow("Log");
    EXPECT_TRUE(game.Chat("Log").document);
    EXPECT_TRUE(game.Find("Page").IsShown());
    EXPECT_EQ(Screen().NowMessageWindow.VerticalScroller().Value(), 0);
}

// The index B leads to a flowchart named like an ordinary chat's. Being a document must therefore
// follow from how it was found, and be saved, since after the reopening the name cannot tell it.
TEST(Search, WhatItFindsAsADocumentIsOneWhateverItsFlowchartIsCalled) {
    Game game{Story().With("DlcSearchIndexerData.yaml",
                           "searchTextFileIndexer: [{index: B, flowchartName: Dlc_Bob_1-1, blockName: Dlc_Bob_1-1}]")};
    game.Search("B");
    game.ShowWindow("Bob");
    EXPECT_FALSE(game.Find("PlayerInteractBar").IsShown());

    game.ReopenAfter(1min);
    game.ShowWindow("Bob");
    EXPECT_FALSE(game.Find("PlayerInteractBar").IsShown());
    EXPECT_TRUE(game.Chat("Bob").document);
}

TEST(Search, AnIndexWordStaysInTheTextAndOpensItsChat) {
    Game game{WithChat(Story(), "Ann", Say("Ring bobby on 555"))};
    EXPECT_THAT(game.Chat("Ann").Texts(), ElementsAre("Ring bobby on 555"));
    game.Search("bobby");
    game.Search("555");
    game.Run(1s);
    // Both words were searched, but the chat holds its greeting once: the second search starts
    // nothing anew.
    EXPECT_THAT(game.Chat("Bob").Texts(), ElementsAre("Who is this?"));
    EXPECT_EQ(game.Chat("Bob").unread, 0) << "it is the shown window";

    game.ReopenAfter(1min);
    game.ShowWindow("Bob");
    EXPECT_TRUE(game.Find("PlayerInteractBar").IsShown());
    EXPECT_FALSE(game.Chat("Bob").document);
}

TEST(Search, ThePhoneHasNone) {
    Game game{Story().OnPhone()};
    EXPECT_THROW(game.Search("LOG-7"), support::ImpossibleAction);
}

TEST(Documents, OneThatArrivesInTheShownWindowIsVisibleAtOnce) {
    Game game{Story().WithFlowchart("Dlc_Ann_1-1", R"(
blocks: {Dlc_Ann_1-1: [WaitTime: {waitSeconds: 20}, TextFileCommand: {textFileKey: log}]})")};
    game.ShowWindow("Ann");
    // The wait ends while Ann's window is already shown, so the page must appear without another
    // ShowWindow.
    game.Run(20s);
    EXPECT_TRUE(game.Find("Page").IsShown());
    game.ShowWindow("Crew");
    EXPECT_FALSE(game.Find("Page").IsShown());
}

TEST(Documents, OneThatTheStoryOpensHasNoInteractionArea) {
    Game game{WithChat(Story(), "Ann",
                       "StartAnCharacterChart: {targetFlowchartName: Dlc_Log_TextFile, targetBlockName: show},")};
    game.ShowWindow("Log");
    EXPECT_FALSE(game.Find("PlayerInteractBar").IsShown());
}

TEST(Documents, AnUnknownKeyIsLoggedAndTheOtherWindowsGoOn) {
    Game game{Story().WithFlowchart("Dlc_Ann_1-1", "blocks: {Dlc_Ann_1-1: [TextFileCommand: {textFileKey: lost}]}")};
    EXPECT_TRUE(support::TookError("lost"));
    game.ReopenAfter(1s);
    EXPECT_TRUE(support::TookError("lost"));
    // The failed command in Ann's flowchart neither stops Crew's nor makes it repeat its line
    // after the reopening.
    EXPECT_THAT(game.Chat("Crew").Texts(), ElementsAre("Present"));
}

}  // namespace
}  // namespace dlc::cast
