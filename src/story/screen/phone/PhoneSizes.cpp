/*
 * Sets the screen's sizes in two passes: heights and widths from the metrics passed in, then
 * fonts, radii, borders and margins through a styler that measures the screen itself. Both write
 * inline styles to elements found by name under the root, so the layout must be in place first. A
 * name that is not found is logged, and the rest is still laid out.
 */
#include "story/screen/phone/PhoneSizes.h"

#include "story/screen/phone/PhoneStyler.h"
#include "ui/Controls.h"
#include "ui/ScrollView.h"

namespace story {

void LayOutPhoneScreen(const ui::Element& root, PhoneMetrics metrics) {
    const float width = metrics.width;

    root.Find("Blank").SetHeight(metrics.BlankHeight());
    root.Find("InfoPart").SetHeight(metrics.InfoPartHeight());
    root.Find("Tab").SetHeight(metrics.TabHeight());
    root.Find("Choice").SetHeight(metrics.ChoiceHeight());
    root.Find("Buttons").SetHeight(metrics.ChoiceHeight());
    // The sum matters to TabLift, which sinks this element by the choice height at rest and so
    // leaves one tab's height in view. At width 720 that is 100 + 373.6 = 473.6, of which 100
    // stays.
    root.Find("Down").SetHeight(metrics.TabHeight() + metrics.ChoiceHeight());
    root.Find("TabBtnParent").SetWidth(metrics.TabHeight() * 0.9f);
    root.Find("SettingWindow").SetHeight(metrics.DialogHeight());
    root.Find("RestartWindow").SetHeight(metrics.DialogHeight());
    root.Find("WarningWindow").SetHeight(width * 0.3f / 0.832f);
    root.Find("FadeInOut").SetHeight(width * 0.55f / 5.494f);
    // A chain of shares of the width, so the knob grows in proportion to it: about 89.8 at width
    // 720.
    root.Find("RadioBar").Find<ui::Slider>().Knob().SetHeight(width * 0.96f * 0.821f * 0.075f / 0.474f);
}

void StylePhoneScreen(const ui::Element& root) {
    const PhoneStyler style{root};

    style({"ENGLabel", "H2OLabel", "O2Label"}, {.fontSize = 23});
    style({"ENGFrame", "H2OFrame", "O2Frame"}, {.radius = 6});
    style({"ENGBar", "H2OBar", "O2Bar"}, {.radius = 3, .margins = 3});
    style({"HRNum"}, {.fontSize = 90});

    style({"TabSendBtn", "TabMessage"}, {.fontSize = 30, .radius = 10});
    style({"HRMBtnName", "EOGBtnName", "EHBtnName", "RADIOBtnName"}, {.fontSize = 20});
    // These knobs are reached through their scroll views and not by a name of their own, so they
    // go to Apply directly.
    for (const auto* name : {"PlayerChoiceWindow", "MessageWindow"}) {
        style.Apply(root.Find<ui::ScrollView>(name).VerticalScroller().Knob(), {.radius = 8});
    }

    style({"SettingWindow", "RestartPanel", "WarningPanel", "TestLoadPanel"}, {.radius = 10, .border = 1});
    style({"BGMLabel", "SoundLabel", "RadioLabel", "WarningLabel"}, {.fontSize = 31});
    style({"BtnRestart_ILocalize", "BtnQuit_ILocalize"}, {.fontSize = 31, .radius = 6});
    style({"HintLabel"}, {.fontSize = 20});
    style({"RestartConfirmLabel", "TurnTestBtn"}, {.fontSize = 35});
    style({"RestartYesBtn_ILocalize", "RestartNoBtn_ILocalize"}, {.fontSize = 35, .radius = 6});

    style({"TestSkipBtn", "TestLoadBtn"}, {.fontSize = 28, .radius = 10});
    // Styles whatever buttons the window holds, so one that is added to the layout needs no entry
    // here.
    for (const auto& button : root.Find("TestLoadWindow").FindAll<ui::Button>()) {
        style.Apply(button, {.fontSize = 30, .radius = 6});
    }
}

}  // namespace story
