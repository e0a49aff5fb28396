#pragma once

#include "ui/canvas/Canvas.h"
#include "ui/canvas/Line.h"

namespace dlc {

/// Joins two pins with the `Line` on its object: out of the start pin's right edge, up halfway between the two, and
/// into the end pin's left edge.
class LineLink final : public engine::Component {
public:
    void Fields(auto& field) {
        field("resolution", resolution);
        field("b", b);
        field("desiredPixelWidth", desiredPixelWidth);
    }

    /// The line's points are placed anew when a pin next moves.
    void StartDrawLine();
    void StopDrawLine();

    /// The middle of the rectangle's left or right edge, in the world.
    static ui::canvas::Vector3 GetFixedEdgePoint(const ui::canvas::Rectangle& rect, bool isLeft);
    /// Where the line is at height `y`. Each of its two bends is a quarter ellipse of height `b`.
    static ui::canvas::Vector3 CalculatePointInCurve(ui::canvas::Vector3 startPos, ui::canvas::Vector3 endPos, float y,
                                                     float b);

    engine::Handle<ui::canvas::Canvas> canvas;
    engine::Handle<engine::SceneObject> startPin;
    engine::Handle<engine::SceneObject> endPin;
    /// The number of points.
    int resolution = 30;
    /// The height of a bend, in world units.
    float b = 1;
    float desiredPixelWidth = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FollowPins();
    void Draw();
    float LineWidth() const;

    engine::Handle<ui::canvas::Line> lineRenderer;
    engine::Handle<ui::canvas::Rectangle> startRt;
    engine::Handle<ui::canvas::Rectangle> endRt;
    engine::Handle<ui::canvas::Camera> mainCamera;
    ui::canvas::Vector3 lastStartPos;
    ui::canvas::Vector3 lastEndPos;
};

}  // namespace dlc
