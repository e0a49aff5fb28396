/*
 * Drives buttons, toggles, sliders and text fields with a robot's pointer and keyboard, and checks
 * what the controls report. Tests show a small layout, find its controls by name and register
 * handlers on the fixture's scope. Those handlers write into locals, which the expectations then
 * read.
 */
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "ui/ScrollView.h"
#include "ui/WindowFixture.h"

namespace ui {
namespace {

using testing::ElementsAre;

using Controls = WindowFixture;

TEST_F(Controls, OnlyAWholeLeftClickOnAnEnabledButtonCounts) {
    Show(R"(ScrollView { objectName: "List"; width: 200; height: 100
                Button { objectName: "Go"; width: 100; height: 300 } })");
    const auto button = Find<Button>("Go");
    int clicks = 0;
    button.OnClick(scope, [&] { ++clicks; });

    hands.ClickAt({50, 50}, PointerButton::Right);
    // Released at x 150, past the button's right edge at 100, so the press is no click.
    hands.Drag({50, 50}, {150, 50});
    button.SetEnabled(false);
    hands.ClickAt({50, 50});
    button.SetEnabled(true);
    // Starts and ends on the button, but scrolls the 300 high content in its 100 high view, and
    // such a press must not count.
    hands.Drag({50, 90}, {50, 10});
    EXPECT_GT(Find<ScrollView>("List").VerticalScroller().Value(), 0);
    EXPECT_EQ(clicks, 0);

    // The counting handler stays registered, so the first click is counted and also removes the
    // button; the second finds nothing to press.
    button.OnClick(scope, [&] { button.Remove(); });
    hands.ClickAt({50, 50});
    hands.ClickAt({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ValuesAreReportedUnlessSetQuietly) {
    Show(R"(Toggle { objectName: "Toggle"; text: "On" }
            Slider { objectName: "Slider"; y: 100; width: 220; height: 26 })");
    const auto toggle = Find<Toggle>("Toggle");
    std::vector<bool> toggled;
    toggle.OnChange(scope, [&](bool value) { toggled.push_back(value); });
    hands.Click(toggle);
    // The click has already turned the toggle on, so this changes nothing and is not reported.
    toggle.SetValue(true);
    toggle.SetValue(false);
    toggle.SetValueWithoutNotify(true);
    EXPECT_THAT(toggled, ElementsAre(true, false));

    const auto slider = Find<Slider>("Slider");
    float slid = -1;
    slider.OnChange(scope, [&](float value) { slid = value; });
    hands.Click(slider);
    EXPECT_FLOAT_EQ(slid, 0.5f);
    slider.Track().SetPickable(false);
    hands.ClickAt({20, 110});
    EXPECT_FLOAT_EQ(slid, 0.5f);
    // x 390 lies far past the slider's right end at 220, so the value stops at 1.
    hands.Drag(slider.Knob().WorldRect().Center(), {390, 110});
    EXPECT_FLOAT_EQ(slid, 1);
}

TEST_F(Controls, ACompositionKeepsEnterAndIsCommittedByAPressElsewhere) {
    Show(R"(TextField { objectName: "Field" }
            Button { objectName: "Send"; y: 100; text: "Send" })");
    const auto field = Find<TextField>("Field");
    std::vector<std::string> heard;
    field.OnFocusOut(scope, [&] { heard.push_back("left " + field.Value()); });
    Find<Button>("Send").OnClick(scope, [&] { heard.push_back("sent " + field.Value()); });
    // Tells whether Enter gets through to the engine or is kept by the field; the frames let the
    // engine notice the key.
    const auto enterArrives = [&] {
        hands.KeyDown(Robot::Key::Return);
        sandbox.Frames();
        return engine::KeyWentDown(engine::Key::Return);
    };

    hands.Click(field);
    hands.Type("<b>你");
    EXPECT_TRUE(enterArrives());
    hands.Compose("好");
    EXPECT_FALSE(enterArrives());
    // The press takes the focus first and commits the composed text, so "left" is heard before
    // "sent", both with the full value.
    hands.Click(Find("Send"));
    EXPECT_THAT(heard, ElementsAre("left <b>你好", "sent <b>你好"));
}

TEST_F(Controls, AFieldTakesTextOnlyWhileItMay) {
    Show(R"(TextField { objectName: "Field"; focusable: false })");
    const auto field = Find<TextField>("Field");
    hands.Click(field);
    hands.Type("a");
    field.SetFocusable(true);
    field.Focus();
    hands.Type("b");
    field.Hide();
    hands.Type("c");
    field.Show();
    field.SetReadOnly(true);
    hands.Click(field);
    hands.Type("d");
    // Lost are "a", typed without focus, "c", typed while hidden, and "d", typed while read-only.
    EXPECT_EQ(field.Value(), "b");
}

TEST_F(Controls, TheEngineTellsTheTwoShiftKeysApart) {
    for (const Robot::Key key : {Robot::Key::LeftShift, Robot::Key::RightShift}) {
        hands.KeyDown(key);
        sandbox.Frames();
        EXPECT_EQ(engine::KeyWentDown(engine::Key::LeftShift), key == Robot::Key::LeftShift);
    }
}

}  // namespace
}  // namespace ui
