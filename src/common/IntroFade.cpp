/*
 * Runs the intro as one chain of awaited opacity tweens and delays, so each step starts only when
 * the one before has ended.
 */
#include "common/IntroFade.h"

#include "engine/Tween.h"

namespace common {
namespace {

constexpr TimeSpan FadeTime = 1s;
constexpr TimeSpan HoldTime = 500ms;
constexpr TimeSpan GapTime = 500ms;

constexpr float StudioLogoAspect = 1.061f;
constexpr float TitleAspect = 5.55f;

Task<> TweenOpacity(const ui::Element& element, float opacity) {
    // Starts from the present opacity. The element is captured by value because the tween runs on
    // after this call returns.
    return engine::Tween(element.Opacity(), opacity, FadeTime, [element](float value) { element.SetOpacity(value); });
}

}  // namespace

Task<> FadeInAndOut(ui::Element picture) {
    co_await TweenOpacity(picture, 1);
    co_await engine::Delay(HoldTime);
    co_await TweenOpacity(picture, 0);
}

// Takes 5.5 s in all: 2.5 s for each picture and the 0.5 s gap between them.
Task<> PlayIntroFade(ui::Element studioLogo, ui::Element titleBack) {
    studioLogo.Parent().Show();
    co_await FadeInAndOut(studioLogo);
    studioLogo.Hide();
    co_await engine::Delay(GapTime);
    studioLogo.Parent().Hide();

    const ui::Element title = titleBack.Child(0);
    titleBack.Show();
    co_await FadeInAndOut(title);
    title.Hide();
    titleBack.Hide();
}

void FitIntroPictures(const ui::Element& studioLogo, const ui::Element& title) {
    // A title 555 wide becomes 100 high.
    title.SetHeight(title.ResolvedWidth() / TitleAspect);
    studioLogo.SetHeight(studioLogo.ResolvedWidth() / StudioLogoAspect);
}

}  // namespace common
