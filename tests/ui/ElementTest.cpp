/*
 * Checks how elements are found, sized, hidden, scrolled, pressed and themed. Tests change a small
 * layout through element handles, then compare resolved rectangles, or what the robot can reach,
 * with the expected ones. An expected error has to be claimed with TookError, because one left in
 * the log fails the test at its end.
 */
#include <gmock/gmock.h>

#include "ui/Screen.h"
#include "ui/ScrollView.h"
#include "ui/WindowFixture.h"

namespace ui {
namespace {

using support::TookError;
using testing::ElementsAre;

using Elements = WindowFixture;

std::vector<std::string> Names(const std::vector<Element>& elements) {
    std::vector<std::string> names;
    for (const Element& element : elements) names.push_back(element.Name());
    return names;
}

TEST_F(Elements, WhatIsMissingIsLoggedAndHarmless) {
    Show(R"(Box { objectName: "Plain" })");
    // Plain exists but is a Box, so asking for a Button counts as a miss and gives an empty
    // handle, on which the setters below do nothing.
    const Button missing = Find<Button>("Plain");
    EXPECT_TRUE(TookError("no Button \"Plain\""));
    EXPECT_FALSE(missing);
    missing.SetText("x");
    missing.SetWidth(Percent(5));
    EXPECT_EQ(missing.ResolvedWidth(), 0);
    // TryFind must miss silently: no TookError follows to claim a logged error.
    EXPECT_FALSE(document.Root().TryFind("Absent"));

    EXPECT_FALSE(Template::Load("Nowhere").Instantiate());
    EXPECT_TRUE(TookError("no layout \"Nowhere\""));
    EXPECT_FALSE(Layout("Faulty", "Box { colour: 1 }"));
    EXPECT_TRUE(TookError("Faulty.qml:3"));
}

TEST_F(Elements, StylesReplaceTheLayoutsBindingsAndFollowTheParent) {
    Show(R"(Box { objectName: "Bar"; width: parent.width / 2; height: parent.height / 2 }
            Box { objectName: "Inset"; anchors.fill: parent })");
    const Element bar = Find("Bar");
    bar.SetWidth(30);
    bar.SetHeight(Percent(10.1f));
    bar.SetOffset(Side::Left, Percent(25));
    bar.SetOffset(Side::Bottom, -5);
    Find("Inset").SetMargin(Side::Left, 7);

    window.Resize(800, 600);
    // Left is 25% of 800 = 200, and the height is 10.1% of 600 = 60.6, rounded to 61. The bottom
    // offset of -5 puts the lower edge at 605, so y is 605 - 61 = 544.
    EXPECT_EQ(bar.WorldRect(), (Rect{200, 544, 30, 61}));
    EXPECT_EQ(bar.Height(), Percent(10.1f));
    EXPECT_EQ(Find("Inset").WorldRect(), (Rect{7, 0, 793, 600}));
    EXPECT_EQ(Screen::Width(), 800);
}

TEST_F(Elements, DisplayGivesUpTheRoomAndVisibilityKeepsIt) {
    Show(R"(Box { objectName: "Panel"; visible: false
                Column {
                    Box { objectName: "A"; width: 10; height: 10 }
                    Box { objectName: "Off"; width: 10; height: 10; visible: false }
                    Box { objectName: "B"; width: 10; height: 10 }
                } })");
    // Displayed gives the element's own setting; IsShown also depends on the hidden Panel around
    // it.
    EXPECT_TRUE(Find("A").Displayed());
    EXPECT_FALSE(Find("Off").Displayed());
    EXPECT_FALSE(Find("A").IsShown());

    Find("Panel").Show();
    Find("A").SetVisible(false);
    // The invisible A keeps its 10 units while Off takes none, so B starts at 10.
    EXPECT_EQ(Find("B").WorldRect().y, 10);
    EXPECT_FALSE(hands.CanReach(Find("A")));
    Find("A").Hide();
    EXPECT_EQ(Find("B").WorldRect().y, 0);
}

TEST_F(Elements, AScrollViewHoldsWhatIsAddedInOrder) {
    Show(R"(ScrollView { objectName: "List"; width: 100; height: 100 })");
    const auto list = Find<ScrollView>("List");
    for (const std::string name : {"A", "B", "C"}) {
        list.Add(Layout(name, "Box { objectName: '" + name + "'; width: parent.width; height: 60 }").Instantiate());
    }
    Find("C").MoveToFirst();
    EXPECT_THAT(Names(list.Children()), ElementsAre("C", "A", "B"));
    EXPECT_EQ(Find("A").Parent(), list);
    // C and A, each 60 high, come first, so B starts at 120, below the 100 high view.
    EXPECT_EQ(Find("B").WorldRect(), (Rect{0, 120, 100, 60}));

    EXPECT_FALSE(hands.CanReach(Find("B")));
    hands.Wheel({10, 10}, -1);
    // Three rows make 180 in a view of 100, so scrolling ends at 80.
    EXPECT_EQ(list.VerticalScroller().Value(), 80);
    EXPECT_TRUE(hands.CanReach(Find("B")));

    const Element removed = Find("A");
    list.Clear();
    EXPECT_FALSE(removed);
    EXPECT_EQ(list.VerticalScroller().Value(), 0);
}

TEST_F(Elements, APressRisesFromItsTargetAndACoverStopsIt) {
    Show(R"(Box { objectName: "Panel"; width: 100; height: 100; Box { objectName: "Inner"; width: 50; height: 50 } }
            Box { objectName: "Cover"; anchors.fill: parent })");
    std::vector<std::string> heard;
    const Element panel = Find("Panel");
    panel.OnPointerDown(scope,
                        [&](auto& event) { heard.push_back(event.target.Name() + (event.IsLeft() ? "" : "!")); });
    panel.OnPointerEnter(scope, [&](auto&) { heard.push_back("enter"); });
    panel.OnPointerLeave(scope, [&](auto&) { heard.push_back("leave"); });

    // Cover is the later sibling and lies on top, so Panel hears nothing, not even an enter.
    hands.ClickAt({10, 10});
    Find("Cover").SetPickable(false);
    hands.ClickAt({10, 10});
    // Hits Panel itself, outside Inner. The pointer has stayed within Panel, so no second enter is
    // heard.
    hands.ClickAt({80, 80}, PointerButton::Right);
    hands.Leave();
    scope.Cancel();
    hands.ClickAt({10, 10});
    EXPECT_THAT(heard, ElementsAre("enter", "Inner", "Panel!", "leave"));
}

TEST_F(Elements, AStyleSheetLastsUntilTheNextLayout) {
    const std::string content = R"(Box { objectName: "Panel"; color: Theme.background })";
    Show(content);
    const engine::Color dark = Find("Panel").BackgroundColor();
    document.AddStyleSheet("UITheme/WhiteTheme");
    EXPECT_GT(Find("Panel").BackgroundColor().r, 0.9f);
    Show(content);
    EXPECT_EQ(Find("Panel").BackgroundColor(), dark);
}

}  // namespace
}  // namespace ui
