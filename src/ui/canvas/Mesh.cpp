#include "ui/canvas/Mesh.h"

namespace ui::canvas {

void Mesh::AddTriangles(const std::vector<Vertex>& triangles) {
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void Mesh::AddQuad(Bounds area, Bounds textureArea, engine::Color color) {
    // Each triangle starts with its two upright sides, from which a mesh effect can tell the quad's axes.
    constexpr Vector2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Vector2 corner : Corners) {
        Vertex& vertex = vertices.emplace_back();
        vertex.position = {area.x + corner.x * area.width, area.y + corner.y * area.height, 0};
        vertex.uv0 = {textureArea.x + corner.x * textureArea.width, textureArea.y + corner.y * textureArea.height};
        vertex.color = color;
    }
}

}  // namespace ui::canvas
