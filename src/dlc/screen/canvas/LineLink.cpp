/*
 * Draws a curved line between two pins and redraws it when either has moved. OnStart finds the
 * pins' rectangles and the line, and OnUpdate compares the pins' positions with those last seen.
 * The line's point count is also its switch: at 0 nothing is drawn until StartDrawLine sets it
 * again.
 */
#include "dlc/screen/canvas/LineLink.h"

namespace dlc {

using namespace ui::canvas;

namespace {

/// The share of its width that a quarter ellipse has at the share `t` of its height.
float EllipseWidth(float t) {
    // A share of 0.6 gives 0.8. The max keeps rounding just past 1 from asking for the root of a
    // negative number.
    return std::sqrt(std::max(0.0f, 1 - t * t));
}

}  // namespace

void LineLink::OnStart() {
    mainCamera = Camera::Main();
    startRt = startPin->Find<Rectangle>();
    endRt = endPin->Find<Rectangle>();
    lineRenderer = Host().Find<Line>();
    lineRenderer->useWorldSpace = true;
    // Must come before FollowPins, which draws nothing while the line has no points.
    StartDrawLine();
    FollowPins();
}

void LineLink::OnUpdate() {
    if (!lineRenderer || !startRt || !endRt) return;
    if (!NearlyEqual(startRt->WorldPosition(), lastStartPos) || !NearlyEqual(endRt->WorldPosition(), lastEndPos)) {
        FollowPins();
    }
}

void LineLink::StartDrawLine() {
    if (lineRenderer) lineRenderer->SetPointCount(resolution);
}

void LineLink::StopDrawLine() {
    if (lineRenderer) lineRenderer->SetPointCount(0);
}

void LineLink::FollowPins() {
    // Noted even while the line is off, so that OnUpdate does not take the same move for a new one
    // each frame.
    lastStartPos = startRt->WorldPosition();
    lastEndPos = endRt->WorldPosition();
    if (lineRenderer->PointCount() > 0) Draw();
}

void LineLink::Draw() {
    const Vector3 start = GetFixedEdgePoint(*startRt, false);
    const Vector3 end = GetFixedEdgePoint(*endRt, true);
    // The curve only runs up and to the right, so an end below or left of the start switches the
    // line off.
    if (start.y > end.y || start.x > end.x) {
        StopDrawLine();
        return;
    }

    const int count = lineRenderer->PointCount();
    // 30 points make 29 steps, so the last one lands on end.y. The max avoids dividing by zero for
    // a single point.
    const auto steps = static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) {
        const float y = std::lerp(start.y, end.y, static_cast<float>(i) / steps);
        lineRenderer->SetPoint(i, CalculatePointInCurve(start, end, y, b));
    }
    lineRenderer->startWidth = lineRenderer->endWidth = LineWidth();
}

float LineLink::LineWidth() const {
    // The distance in the world between two screen points one pixel apart. At 0.01 units a pixel,
    // a desired width of 3 and a canvas scale of 2 give 0.06.
    const Vector2 pixel = ScreenToWorld(mainCamera.Get(), {0, 1}).XY() - ScreenToWorld(mainCamera.Get(), {0, 0}).XY();
    return Length(pixel) * desiredPixelWidth * canvas->scaleFactor;
}

Vector3 LineLink::GetFixedEdgePoint(const Rectangle& rect, bool isLeft) {
    const Vector3 position = rect.WorldPosition();
    const float halfWidth = rect.size.x * rect.WorldScale().x / 2;
    return {isLeft ? position.x - halfWidth : position.x + halfWidth, position.y, 0};
}

// From (0, 0) to (4, 10) with b = 1, half the span is 2. At y = 0.5 the ellipse share is 0.87 and
// x about 1.73; from 1 to 9 x is 2; at 9.5 it is about 2.27. Where the height is less than 2b
// there is no straight part, and the upper bend wins where the two overlap.
Vector3 LineLink::CalculatePointInCurve(Vector3 startPos, Vector3 endPos, float y, float b) {
    const float halfSpan = (endPos.x - startPos.x) / 2;
    // The bends' ranges are open, so a bend of no height is never divided by.
    if (endPos.y - b < y && y < endPos.y) return {endPos.x - halfSpan * EllipseWidth((y - endPos.y + b) / b), y, 0};
    if (startPos.y + b <= y && y <= endPos.y - b) return {startPos.x + halfSpan, y, 0};
    if (startPos.y < y && y < startPos.y + b) {
        return {startPos.x + halfSpan * EllipseWidth((y - startPos.y - b) / b), y, 0};
    }
    if (y >= endPos.y) return {endPos.x, endPos.y, 0};
    if (y <= startPos.y) return {startPos.x, startPos.y, 0};
    return {};
}

}  // namespace dlc
