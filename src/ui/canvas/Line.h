#pragma once

#include <vector>

#include "engine/Component.h"
#include "ui/canvas/Geometry.h"

namespace ui::canvas {

/// A stroke through a list of points.
class Line final : public engine::Component {
public:
    int PointCount() const { return pointCount; }
    /// Points that are dropped keep their places for when the count grows again.
    void SetPointCount(int count) {
        pointCount = std::max(count, 0);
        if (points.size() < static_cast<std::size_t>(pointCount)) points.resize(pointCount);
    }

    Vector3 Point(int index) const { return points.at(index); }
    void SetPoint(int index, Vector3 point) { points.at(index) = point; }

    /// Otherwise the points are in the local coordinates of the line's object.
    bool useWorldSpace = false;
    float startWidth = 1;
    float endWidth = 1;

private:
    std::vector<Vector3> points;
    int pointCount = 0;
};

}  // namespace ui::canvas
