/*
 * Drives canvas components in a sandbox with its own window and checks what they leave behind:
 * positions, window size, line points and mesh vertices. The tests build rectangles with Place,
 * put the component under test on a host object, let frames run and read the result. Point feeds
 * pointer input through the window, and Link joins two rectangles by their hosts.
 */
#include <gtest/gtest.h>

#include "dlc/screen/canvas/AdvancedDraggableButton.h"
#include "dlc/screen/canvas/LimitWindowSize.h"
#include "dlc/screen/canvas/MaskCheck.h"
#include "dlc/screen/canvas/OutlineEx.h"
#include "support/OffScreen.h"
#include "support/Sandbox.h"
#include "ui/Robot.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace dlc {
namespace {

using namespace ui::canvas;

/// An overlay canvas whose coordinates are the screen's.
class CanvasHelpers : public testing::Test {
protected:
    CanvasHelpers() { root.size = {4000, 4000}; }

    // `centre` is a canvas position even under a parent, as it is set before SetParent: a card
    // placed at (100, 100) in a slot at (100, 100) is grabbed there, not at (200, 200).
    Rectangle& Place(Vector2 centre, Vector2 size, Rectangle* parent = nullptr) {
        auto& rectangle = sandbox.app.AddObject("Element").Add<Rectangle>();
        rectangle.localPosition = {centre.x, centre.y};
        rectangle.size = size;
        rectangle.SetParent(parent ? parent : &root);
        return rectangle;
    }

    void Point(Vector2 at, bool isDown) {
        // Canvas y runs upwards and window y downwards: in a window 600 high, y 95 becomes 505.
        const ui::Point place{at.x, static_cast<float>(ui::Screen::Height()) - at.y};
        ui::Robot hands{window};
        hands.Move(place);
        // A button event goes out only when the state changes, so a second call with true is a
        // drag. The Move comes first, so a release happens at the new place.
        if (std::exchange(wasDown, isDown) != isDown) isDown ? hands.Press(place) : hands.Release(place);
        sandbox.Frames();
    }

    LineLink& Link(Rectangle& start, Rectangle& end) {
        auto& object = sandbox.app.AddObject("Link");
        object.Add<Line>();
        auto& link = object.Add<LineLink>();
        link.canvas = canvas;
        link.startPin = start.Host();
        link.endPin = end.Host();
        return link;
    }

    static void SetUpTestSuite() { support::StartOffScreenToolkit(); }

    // The order of these members matters: root is created in the sandbox, and canvas on the host
    // of root.
    support::Sandbox sandbox;
    ui::Window window{{.title = "Test", .icon = "", .width = 800, .height = 600}};
    bool wasDown = false;
    Rectangle& root = sandbox.app.AddObject("Canvas").Add<Rectangle>();
    Canvas& canvas = root.Host().Add<Canvas>();
};

TEST_F(CanvasHelpers, ADraggedElementKeepsItsGripAndStaysOrReturns) {
    Rectangle& slot = Place({100, 100}, {80, 80});
    Rectangle& card = Place({100, 100}, {40, 40}, &slot);
    auto& draggable = card.Host().Add<AdvancedDraggableButton>();

    // The grip is (10, -5) from the centre, so a drop at (310, 195) leaves the centre at (300,
    // 200).
    Point({110, 95}, true);
    Point({310, 195}, true);
    Point({310, 195}, false);
    EXPECT_EQ(card.Parent(), &root);
    EXPECT_EQ(card.WorldPosition(), (Vector3{300, 200}));

    draggable.returnOnDrop = true;
    Point({300, 200}, true);
    Point({500, 500}, true);
    EXPECT_EQ(card.WorldPosition(), (Vector3{500, 500}));
    Point({500, 500}, false);
    EXPECT_EQ(card.Parent(), &slot);
    EXPECT_EQ(card.WorldPosition(), (Vector3{100, 100}));
}

TEST_F(CanvasHelpers, AResizeIsTakenBackOnTheAxisWhereTheLimitsOverlap) {
    auto& limit = root.Host().Add<LimitWindowSize>();
    // Left spans x -5 to 5 and right 4 to 14, an overlap of 1, so the width goes back to 800.
    // Bottom and top meet at y 5, so the new height stays.
    limit.leftLimitRT = Place({0, 0}, {10, 10});
    limit.rightLimitRT = Place({9, 0}, {10, 10});
    limit.bottomLimitRT = Place({100, 0}, {10, 10});
    limit.topLimitRT = Place({100, 10}, {10, 10});  // these two only touch

    window.Resize(500, 400);
    sandbox.Frames();
    EXPECT_EQ(ui::Screen::Width(), 800);
    EXPECT_EQ(ui::Screen::Height(), 400);
}

TEST_F(CanvasHelpers, ALineRunsFromEdgeToEdgeThroughTheMiddle) {
    sandbox.app.AddObject("Camera").Add<Camera>().unitsPerPixel = 0.25f;
    canvas.scaleFactor = 2;
    // The line joins facing edges: it starts at x -1 + 1 = 0, ends at 11 - 1 = 10 and climbs
    // halfway, at 5.
    Rectangle& end = Place({11, 10}, {2, 2});
    LineLink& link = Link(Place({-1, 0}, {2, 2}), end);
    link.resolution = 21;
    link.desiredPixelWidth = 3;
    sandbox.Frames();

    const Line& line = *link.Host().Find<Line>();
    EXPECT_EQ(line.Point(0), (Vector3{0, 0}));
    EXPECT_NEAR(line.Point(1).x, 5 * std::sqrt(0.75f), 1e-4);
    for (int i = 2; i <= 18; ++i) EXPECT_NEAR(line.Point(i).x, 5, 1e-2);
    EXPECT_NEAR(line.Point(19).x, 10 - 5 * std::sqrt(0.75f), 1e-4);
    EXPECT_EQ(line.Point(20), (Vector3{10, 10}));
    // 3 pixels * scale factor 2 * 0.25 units per pixel.
    EXPECT_EQ(line.endWidth, 1.5f);

    end.localPosition.y = -1;
    sandbox.Frames();
    EXPECT_EQ(line.PointCount(), 0) << "a line is not drawn backwards";
}

TEST_F(CanvasHelpers, ALineOfOnePointOrWithFlatBendsHasRealPoints) {
    for (const auto& [resolution, b] : {std::pair{1, 1.0f}, {0, 1.0f}, {5, 0.0f}}) {
        LineLink& link = Link(Place({0, 0}, {2, 2}), Place({10, 10}, {2, 2}));
        link.resolution = resolution;
        link.b = b;
        sandbox.Frames();
        const Line& line = *link.Host().Find<Line>();
        ASSERT_EQ(line.PointCount(), resolution);
        // The start pin's right edge is at x 1. A NaN from a division by zero fails as well, since
        // NaN >= 1 is false.
        for (int i = 0; i < resolution; ++i) EXPECT_GE(line.Point(i).x, 1);
    }
}

TEST_F(CanvasHelpers, ALineIsOffWhileItsPinIsOutOfTheViewport) {
    Rectangle& viewport = Place({0, 0}, {20, 20});
    Rectangle& pin = Place({0, 0}, {2, 2});
    LineLink& link = Link(pin, Place({50, 50}, {2, 2}));
    auto& check = pin.Host().Add<MaskCheck>();
    check.viewport = viewport;
    check.lineLink = link;
    sandbox.Frames();
    const Line& line = *link.Host().Find<Line>();

    viewport.localPosition.y = -10;  // the pin's centre is on the top edge, which is outside
    sandbox.Frames();
    EXPECT_EQ(line.PointCount(), 0);
    // The viewport now spans y 0 to 20. The pin's centre is on its lower edge, which counts as
    // inside, unlike the top one.
    viewport.localPosition.y = 10;
    sandbox.Frames();
    EXPECT_EQ(line.PointCount(), 30);
    EXPECT_EQ(line.Point(29), (Vector3{49, 50}));
}

TEST_F(CanvasHelpers, AnOutlineGrowsTheQuadAndTellsItsShaderWhereThePictureIs) {
    engine::SceneObject& object = Place({0, 0}, {20, 10}).Host();
    auto& image = object.Add<Image>();
    auto& outline = object.Add<OutlineEx>();
    sandbox.Frames();
    outline.SetOutlineWidth(2);

    ASSERT_TRUE(image.material->shader);
    EXPECT_EQ(std::get<int>(image.material->properties.at("_OutlineWidth")), 2);
    EXPECT_EQ(canvas.extraChannels, (std::set{ShaderChannel::TexCoord1, ShaderChannel::TexCoord2}));
    ASSERT_EQ(image.CurrentMesh().Triangles().size(), 6u);
    for (const Vertex& vertex : image.CurrentMesh().Triangles()) {
        // Half the size plus the outline: 10 + 2 and 5 + 2. The uv keeps the picture's scale and
        // so leaves the range 0 to 1: at x 12 it is 1.1.
        EXPECT_EQ(std::abs(vertex.position.x), 12);
        EXPECT_EQ(std::abs(vertex.position.y), 7);
        EXPECT_NEAR(vertex.uv0.x, 0.5f + vertex.position.x / 20, 1e-5);
        EXPECT_NEAR(vertex.uv0.y, 0.5f + vertex.position.y / 10, 1e-5);
        EXPECT_EQ(vertex.uv1, (Vector4{0, 0}));
        EXPECT_EQ(vertex.uv2, (Vector4{1, 1}));
    }

    // A division by this size would give NaN or infinity, and the sum below shows either in both
    // coordinates.
    object.Find<Rectangle>()->size = {0, 0};
    for (const Vertex& vertex : image.CurrentMesh().Triangles()) {
        EXPECT_TRUE(std::isfinite(vertex.uv0.x + vertex.uv0.y)) << "a triangle without area";
    }
}

}  // namespace
}  // namespace dlc
