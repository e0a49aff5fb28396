#pragma once

#include <vector>

#include "engine/Color.h"
#include "ui/canvas/Geometry.h"

namespace ui::canvas {

struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    engine::Color color = engine::Color::White();
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
};

/// The triangles of a graphic.
class Mesh {
public:
    /// Three vertices for each triangle.
    const std::vector<Vertex>& Triangles() const { return vertices; }

    void AddTriangles(const std::vector<Vertex>& triangles);
    /// Two triangles that cover `area` with that part of the texture.
    void AddQuad(Bounds area, Bounds textureArea, engine::Color color);
    void Clear() { vertices.clear(); }

private:
    std::vector<Vertex> vertices;
};

}  // namespace ui::canvas
