// Saving, catching up, posting and scrolling, measured in the harness.

#include <malloc.h>

#include "Figures.h"
#include "Stories.h"
#include "dlc/managers/DlcGameMgr.h"
#include "flowchart/Flowchart.h"
#include "story/commands/StoryCommands.h"
#include "story/managers/GameMgr.h"
#include "story/managers/MessageMgr.h"
#include "story/screen/MainUI.h"
#include "ui/Window.h"

namespace bench {
namespace {

using support::Game;

void CompareSave(Figures& figures, support::GameSetup setup, std::string_view file, const std::function<void()>& save) {
    setup.flushesFiles = true;
    Game game{setup};
    FillChat(game, Many);
    save();
    const std::string bytes = support::ReadFile(game.DataFolder() / file);
    const auto bareWrite = [&] { engine::files::Write(game.DataFolder() / "Bare", bytes); };

    const auto best = BestOf(30, {[&] { return SecondsFor(save); }, [&] { return SecondsFor(bareWrite); }});
    figures.Ratio("10,000 messages against a bare write, flush and rename", best[0], best[1], 3);
}

const bool mainSave = Register("SaveOfTheMainStory", [](Figures& figures) {
    CompareSave(figures, LoopingStory(Many), "PlayerData.json", [] { story::GameMgr::instance->Save(); });
});

const bool dlcSave = Register("SaveOfTheSecondStory", [](Figures& figures) {
    CompareSave(figures, LoopingDlcStory(Many), "DlcProgressData.json", [] { dlc::DlcGameMgr::instance->Save(); });
});

/// The frames from the one that posts the first message until the story has loaded. Setting up the screen, and
/// reading the story file, come before them.
double CatchUpSeconds(const support::GameSetup& setup) {
    Game game{setup};
    CloseUntilAllIsDue(game);
    game.Launch();
    if (setup.scene == "GameScene") flowchart::Flowchart::Load("MyPrefabs/Flowchart/1-1", story::StoryCommands());

    // As in a fresh process, all memory is new. Otherwise only the shorter story would fit into what is left over.
    malloc_trim(0);
    double seconds = 0;
    while (!game.IsLoaded()) {
        const double frame = SecondsFor([&] { game.Frames(1); });
        if (game.Window().Root().TryFind<ui::MessageList>().Count() > 0) seconds += frame;
    }
    return seconds;
}

Trial CatchUp(support::GameSetup setup) {
    return [setup = std::move(setup)] { return CatchUpSeconds(setup); };
}

const bool mainCatchUp = Register("CatchUpOfTheMainStory", [](Figures& figures) {
    const auto best = BestOf(8, {CatchUp(WrittenOutStory(Many)), CatchUp(WrittenOutStory(Many / 10)),
                                 CatchUp(WrittenOutStory(Many).OnPhone())});
    figures.Ratio("10,000 messages and changes against 1,000", best[0], best[1], 12);
    figures.Ratio("the phone against the desktop", best[2], best[0], 1.5);
});

// On the phone, the second story replays no time.
const bool dlcCatchUp = Register("CatchUpOfTheSecondStory", [](Figures& figures) {
    const auto best = BestOf(10, {CatchUp(LoopingDlcStory(Many)), CatchUp(LoopingDlcStory(Many / 10))});
    figures.Ratio("10,000 messages and changes against 1,000", best[0], best[1], 12);
});

struct ChatCosts {
    double post;
    double scroll;
};

/// Both include laying the bubbles out.
ChatCosts CostsWith(int messages) {
    Game game{LoopingStory(messages)};
    FillChat(game, messages);
    const ui::MessageList chat = story::MainUI::instance->MessageWindow;
    // Low enough for the short chat to have a whole page to scroll.
    game.Window().Resize(960, 500);
    game.Frames(4);

    const auto post = [&] {
        return SecondsFor([&] {
            story::MessageMgr::instance->OrderSendMessage({.text = "还活着。", .sendTime = game.Now()});
            game.Frames(2);
            game.Window().Settle();
        });
    };
    const auto scrollUpAndDown = [&] {
        const ui::Scroller scroller = chat.VerticalScroller();
        const float page = chat.ResolvedHeight();
        return SecondsFor([&] {
            for (const float distance : {-page, page}) scroller.SetValue(scroller.Value() + distance);
            game.Window().Settle();
        });
    };
    const double scroll = BestOf(100, {scrollUpAndDown})[0] / 2;
    return {BestOf(20, {post})[0], scroll};
}

const bool chat = Register("Chat", [](Figures& figures) {
    const ChatCosts few = CostsWith(Few);
    const ChatCosts many = CostsWith(Many);
    figures.Ratio("posting a bubble after 10,000 against 10", many.post, few.post, 1.5);
    figures.Ratio("scrolling a page of 10,000 against 10", many.scroll, few.scroll, 1.5);
});

}  // namespace
}  // namespace bench
