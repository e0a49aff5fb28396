/*
 * Computes waiting times, random heart rate steps, picture sizes and pin movement from the
 * constants at the top. Nothing is stored between calls: language, screen width and display scale
 * are asked for each time, so a change of them counts from the next call.
 */
#include "common/DesignerFormula.h"

#include <cmath>

#include "common/Language.h"
#include "common/PlatformTool.h"
#include "engine/Random.h"
#include "ui/Screen.h"

namespace common::DesignerFormula {
namespace {

/// How long a text takes, in seconds.
struct Pace {
    float perChineseUnit;
    float perEnglishUnit;
    float toBegin;

    // Every language but `en` takes the Chinese pace. Typing 10 units lasts 0.2 * 10 + 0.6 = 2.6
    // seconds in Chinese and 1.26 in English.
    float SecondsFor(int textLength) const {
        const float perUnit = Checked(MainStoryLanguage()) == ELanguage::en ? perEnglishUnit : perChineseUnit;
        return perUnit * static_cast<float>(textLength) + toBegin;
    }
};

constexpr Pace Typing{.perChineseUnit = 0.2f, .perEnglishUnit = 0.066f, .toBegin = 0.6f};
constexpr Pace Reading{.perChineseUnit = 0.1f, .perEnglishUnit = 0.033f, .toBegin = 0.2f};

struct HeartRateStep {
    float upToDraw;
    int step;
};

// The bounds are cumulative and must stay in ascending order, since the first one that the draw
// does not exceed wins: 0.6 gives -1. A draw above 0.95 falls through to the last step.
constexpr HeartRateStep HeartRateSteps[] = {{0.4f, 0}, {0.55f, +1}, {0.7f, -1}, {0.8f, +2}, {0.9f, -2}, {0.95f, +3}};
constexpr int LastHeartRateStep = -3;

constexpr float PictureShareOfScreen = 0.35f;
constexpr float SmallestPinDelta = 0.001f;
constexpr float PinDeltaDivisor = 2930.83f;

float ScreenWidth() {
    return static_cast<float>(ui::Screen::Width());
}

}  // namespace

float GetMessageTypeWait(int textLength) {
    return Typing.SecondsFor(textLength);
}

float GetReadWait(int textLength) {
    return Reading.SecondsFor(textLength);
}

int GetRandomHeartRateMod() {
    const float draw = engine::RandomValue();
    for (const auto [upToDraw, step] : HeartRateSteps) {
        if (draw <= upToDraw) return step;
    }
    return LastHeartRateStep;
}

ui::Size GetProperImageMessageSize(const ui::Sprite& picture) {
    // Dividing by the scale turns screen pixels into layout pixels: a screen 1000 wide at scale 2
    // gives a width of 175.
    const float width = ScreenWidth() * PictureShareOfScreen / PlatformTool::NowDPIScale();
    return {width, picture.Area().height * width / picture.Area().width};
}

ui::Size GetProperDlcImageMessageSize(const ui::Sprite& picture) {
    return GetProperImageMessageSize(picture);
}

float RadioPinMouseDeltaToPercent(float mouseDelta) {
    // Keeps a zero or tiny movement from becoming the divisor below.
    if (std::abs(mouseDelta) < SmallestPinDelta) return 0;
    return ScreenWidth() / mouseDelta / PinDeltaDivisor;
}

}  // namespace common::DesignerFormula
