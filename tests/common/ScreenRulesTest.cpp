/*
 * Exercises rules for what is shown on screen: the intro's fades, localized labels, resolution
 * classes, cropped pictures and frame animations. Most tests build a small document with Show(),
 * spawn a coroutine in the fixture's scope and move time along with Run() or Frames(). They then
 * look elements up by objectName and compare what is shown. Pictures are generated, so their sizes
 * are known exactly.
 */
#include "common/ScreenRules.h"

#include "common/AssetLoader.h"
#include "common/DesignerFormula.h"
#include "common/IntroFade.h"
#include "common/ResolutionClass.h"
#include "common/UIFrameAnimator.h"
#include "ui/WindowFixture.h"

namespace common {
namespace {

std::string Picture(int width, int height) {
    // An empty drawing is enough, as the tests look at sizes and not at pixels.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"/>)", width, height);
}

using SharedScreen = WindowFixture;

TEST_F(SharedScreen, TheIntroShowsTheLogoAndThenTheTitle) {
    // Logo and Title start transparent inside hidden holders, so the fade has to show the holders
    // as well as raise the opacity.
    Show(R"(Box { visible: false; Box { objectName: "Logo"; opacity: 0 } }
            Box { objectName: "Back"; visible: false; Box { objectName: "Title"; opacity: 0 } })");
    // The value -1 tells an element that is not shown from one that is shown but fully
    // transparent, which gives 0.
    const auto seen = [&](const char* name) { return Find(name).IsShown() ? Find(name).Opacity() : -1; };
    sandbox.Frames();
    scope.Spawn(PlayIntroFade(Find("Logo"), Find("Back")));

    struct Moment {
        TimeSpan later;
        float logo, title;
    };
    // The times are steps from the previous moment, so the checks fall at 1.25, 2.75, 4.25 and 5.6
    // s: logo, nothing, title, nothing.
    for (const auto [later, logo, title] :
         {Moment{1250ms, 1, -1}, {1500ms, -1, -1}, {1500ms, -1, 1}, {1350ms, -1, -1}}) {
        sandbox.Run(later);
        EXPECT_EQ(seen("Logo"), logo);
        EXPECT_EQ(seen("Title"), title);
    }
    EXPECT_FALSE(Find("Logo").Parent().Displayed() || Find("Back").Displayed());
}

TEST_F(SharedScreen, LocalizingReachesALabelByItsOwnOrItsHoldersName) {
    Show(R"(Label { objectName: "Own" }
            Box { objectName: "Holder"; Label { objectName: "Inner" } }
            Box { objectName: "Bare" })");
    // "Holder" is no label itself, so its text goes to the label inside. "Bare" holds no label and
    // "Gone" does not exist, which makes the two warnings counted below.
    DoLocalize(document.Root(), {{"Own", "a"}, {"Holder", "b"}, {"Bare", "c"}, {"Gone", "d"}});
    EXPECT_EQ(Find<ui::Label>("Own").Text(), "a");
    EXPECT_EQ(Find<ui::Label>("Inner").Text(), "b");
    EXPECT_EQ(support::TestLog().Count(engine::LogLevel::Warning, "的本地化控件未找到"), 2);
}

TEST(ResolutionClass, FollowsTheDisplaysHeight) {
    // A height on a limit belongs to the smaller class: 1950 still gives 1080, and 1300 gives 960.
    for (const auto& [height, side] : {std::pair{1951, 1920}, {1950, 1080}, {1301, 1080}, {1300, 960}}) {
        EXPECT_EQ(MainWindowSides.For(ClassOfDisplay(height)), side) << height;
    }
}

TEST_F(SharedScreen, APictureFileGivesItsLargestCentredPart) {
    const auto wide = ui::Texture::Decode(Picture(300, 200), "wide");
    const auto tall = ui::Texture::Decode(Picture(200, 300), "tall");
    // Without a ratio the part is a square: 200 by 200 from a picture 300 high leaves 100 over, so
    // it starts at (300 - 200) / 2 = 50.
    EXPECT_EQ(AssetLoader::GetOneMaxSpriteFromTexture2D(tall)->Area(), (ui::Rect{0, 50, 200, 200}));
    // The ratio is width to height. At 2 the full width of 300 needs a height of 150, which leaves
    // 25 above and below.
    const auto banner = AssetLoader::GetOneMaxSpriteFromTexture2D(wide, 2);
    EXPECT_EQ(banner->Area(), (ui::Rect{0, 25, 300, 150}));
    EXPECT_EQ(DesignerFormula::GetProperImageMessageSize(*banner), (ui::Size{140, 70}));

    support::WriteFile(sandbox.data / "face.PNG", wide->EncodeToPng());
    // The upper-case extension does not keep the file from loading, and the warning below comes
    // along with the picture, not in place of it.
    EXPECT_EQ(AssetLoader::GetOneMaxSpriteFromPath(sandbox.data / "face.PNG")->Area(), (ui::Rect{50, 0, 200, 200}));
    EXPECT_TRUE(support::Warned("无法确定路径材质是否正确!"));
}

// The path is taken by value because the coroutine may outlive the caller's expression. The avatar
// is a reference, so the caller's variable must live until the load is done.
Task<> PickAvatar(engine::Path file, ui::SpritePtr& avatar) {
    avatar = co_await AssetLoader::GetOneMaxSpriteFromPathAsync(file);
}

TEST_F(SharedScreen, AMissingOrBrokenPictureFileGivesAnErrorAndNoPicture) {
    support::WriteFile(sandbox.data / "broken.png", "not a picture");
    for (const char* name : {"missing.png", "broken.png"}) {
        EXPECT_FALSE(AssetLoader::GetOneMaxSpriteFromPath(sandbox.data / name));
        EXPECT_TRUE(support::TookError(name));

        ui::SpritePtr avatar;
        scope.Spawn(PickAvatar(sandbox.data / name, avatar));
        // Two frames let the spawned load finish while the avatar it writes to is still in scope.
        sandbox.Frames(2);
        EXPECT_FALSE(avatar);
        EXPECT_TRUE(support::TookError(name));
    }
}

/// Four frames in one second; frame n is n + 1 pixels wide.
class FlipBook : public WindowFixture {
protected:
    FlipBook() {
        for (int n = 0; n < 4; ++n) sandbox.AddResource(fmt::format("f{}.svg", n), Picture(n + 1, 1));
        // Initialize() gets just the name "Four", so folder and extension must be the ones it
        // looks under. One second for four frames makes 250 ms a frame.
        sandbox.AddResource("MyPrefabs/UiAnimatorConfig/Four.yaml", "{aniDuration: 1, sprites: [f0, f1, f2, f3]}");
        Show(R"(Box { objectName: "Book" })");
        animator.Initialize("Four", Find("Book"), "Book");
        sandbox.Frames();
    }

    int FrameAfter(TimeSpan time) {
        sandbox.Run(time);
        return Find("Book").BackgroundImage()->GetTexture()->Width() - 1;
    }

    // Member initializers run before the constructor's body and after the base class, so the
    // sandbox is ready here and the animator is ready there.
    UIFrameAnimator& animator = sandbox.app.AddObject("Screen").Add<UIFrameAnimator>();
};

TEST_F(FlipBook, LoopsAtItsSpeedUntilCancelled) {
    // Starting twice must not disturb the loop. A frame appears at the end of its 250 ms: frame 1
    // at 500 ms and frame 3 at 1000 ms, so the checks at 600 and 1100 ms see 1 and 3.
    for (int starts = 0; starts < 2; ++starts) scope.Spawn(animator.PlayLoop(1, 0));
    EXPECT_EQ(FrameAfter(600ms), 1);
    EXPECT_EQ(FrameAfter(500ms), 3);
    animator.SetSpeed(2);
    // At double speed a frame takes 125 ms, so 450 ms carry the loop from frame 3 over its end and
    // on to frame 2.
    EXPECT_EQ(FrameAfter(450ms), 2);
    animator.CancelPlayLoop();
    // The wait is longer than a whole loop, so a loop still running would have changed the
    // picture.
    EXPECT_EQ(FrameAfter(1100ms), 2);
}

TEST_F(FlipBook, APassIsAsLongAtAnyFrameRate) {
    scope.Spawn(animator.PlayOnce(1, 0));
    // A single frame lasts as long as the whole pass. The animation must catch up to frame 3
    // instead of moving one picture per tick.
    sandbox.Frames(1, 1s);
    EXPECT_EQ(FrameAfter(0s), 3);
    EXPECT_EQ(FrameAfter(600ms), 3);
}

TEST_F(FlipBook, ACancelledPassHurriesToItsEndUnlessItIsSwitchedOff) {
    for (const bool switchedOff : {false, true}) {
        scope.Spawn(animator.PlayOnce(1, 0));
        sandbox.Run(600ms);
        // This has to come before CancelPlayOnce(). With it the picture stays at frame 1, where
        // 600 ms had brought it; without it the cancelled pass jumps to frame 3.
        if (switchedOff) animator.CancelPlayLoop();
        animator.CancelPlayOnce();
        EXPECT_EQ(FrameAfter(20ms), switchedOff ? 1 : 3);
    }
}

TEST_F(FlipBook, ABadConfigurationNeitherPlaysNorHangs) {
    // "Empty" has a duration but no frames, "Instant" has frames but no duration. Getting past
    // Frames(2) below is itself a check, since a loop of no length could spin without end.
    sandbox.AddResource("MyPrefabs/UiAnimatorConfig/Empty.yaml", "aniDuration: 1");
    sandbox.AddResource("MyPrefabs/UiAnimatorConfig/Instant.yaml", "sprites: [f0, f1]");
    for (const char* name : {"Missing", "Empty", "Instant"}) {
        animator.Initialize(name, Find("Book"), "Book");
        scope.Spawn(animator.PlayLoop(1, 0));
        sandbox.Frames(2);
    }
    EXPECT_EQ(support::TestLog().TakeErrors("is missing or has no frames"), 2);
    EXPECT_TRUE(support::Warned("动画播放失败！请先进行初始化！"));
}

}  // namespace
}  // namespace common
