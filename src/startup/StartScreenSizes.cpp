#include "startup/StartScreenSizes.h"

#include "story/screen/phone/PhoneStyler.h"

namespace startup {
namespace {

void FitPicture(const ui::Element& picture, float height, float widthOverHeight) {
    picture.SetHeight(height);
    picture.SetWidth(height * widthOverHeight);
}

}  // namespace

void HandleResolution(const ui::Element& root) {
    const auto metrics = story::PhoneMetrics::OfScreen();
    const float width = metrics.width;

    root.Find("Blank").SetHeight(metrics.BlankHeight());
    root.Find("TitleLogo").SetHeight(width * 0.8f / 2.037f);
    for (const auto* name : {"AgeBtn", "ReloginBtn"}) root.Find(name).SetHeight(width * 0.33f * 0.4f / 0.7687f);
    root.Find("PermissionWindow").SetHeight(metrics.DialogHeight());
    FitPicture(root.Find("StudioLogo"), width * 0.16f, 2048.f / 689);
    FitPicture(root.Find("VastraTitle"), width * 0.16f, 2048.f / 369);
}

void HandleSizeScale(const ui::Element& root) {
    const story::PhoneStyler style{root};

    style({"TitleLabel"}, {.fontSize = 100});
    style({"Caption", "SafeContent"}, {.fontSize = 17});
    style({"InfoContent"}, {.fontSize = 15});
    style({"AgeHintLabel"}, {.fontSize = 22});
    style.Apply(root.Find("AgeHintLabel").Parent(), {.radius = 15});
    style({"PermissionHintLabel"}, {.fontSize = 31});
    style.Apply(root.Find("PermissionHintLabel").Parent(), {.radius = 5});
    style({"GoToSettingBtn"}, {.fontSize = 31, .radius = 10});
    style({"PermissionWindow"}, {.radius = 15});
    style({"LoadingHintLabel"}, {.fontSize = 35});
    style({"EnterBtn"}, {.fontSize = 40});
    style({"TapSDKQuitBtn", "TapSDKReLoginBtn", "ReloginBtn"}, {.fontSize = 30, .radius = 10});
    style({"TapSDKHintLabel"}, {.fontSize = 30});
    root.Find("HuaweiLoginRemind").Hide();
}

}  // namespace startup
