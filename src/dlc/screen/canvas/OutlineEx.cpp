#include "dlc/screen/canvas/OutlineEx.h"

#include <span>

#include "ui/canvas/Canvas.h"

namespace dlc {

using namespace ui::canvas;

namespace {

/// A texture coordinate this near to the edge of its triangle's texture box is on that edge.
constexpr float EdgeTolerance = 0.001f;

using Triangle = std::span<Vertex, 3>;

/// A side of a triangle, on the canvas and in the texture.
struct Side {
    Side(const Vertex& from, const Vertex& to)
        : along(to.position.XY() - from.position.XY()), uv(to.uv0.XY() - from.uv0.XY()) {}

    float Flatness() const { return std::abs(Normalised(along).x); }

    /// How far the texture coordinate moves for one unit along the side, or against it when it does not point `ahead`.
    Vector2 UvPerUnit(bool ahead) const {
        const float length = Length(along);
        return length < NegligibleLength ? Vector2{} : uv / (ahead ? length : -length);
    }

    Vector2 along;
    Vector2 uv;
};

/// How far a vertex moves along one axis: outwards, if it is on the edge of the picture.
float Shift(float position, float centre, float uv, float uvMin, float uvMax, float width) {
    const bool onEdge = std::abs(uv - uvMin) < EdgeTolerance || std::abs(uv - uvMax) < EdgeTolerance;
    if (!onEdge) return 0;
    return position > centre ? width : -width;
}

void Grow(Triangle triangle, float width) {
    const Vertex a = triangle[0];
    const Vertex b = triangle[1];
    const Vertex c = triangle[2];
    const Vector2 centre = Bounds::Between(Min(Min(a.position.XY(), b.position.XY()), c.position.XY()),
                                           Max(Max(a.position.XY(), b.position.XY()), c.position.XY()))
                               .Centre();
    const Vector2 uvMin = Min(Min(a.uv0.XY(), b.uv0.XY()), c.uv0.XY());
    const Vector2 uvMax = Max(Max(a.uv0.XY(), b.uv0.XY()), c.uv0.XY());

    Side across{b, c};
    Side up{a, b};
    if (up.Flatness() > across.Flatness()) std::swap(across, up);
    const Vector2 uvPerX = across.UvPerUnit(across.along.x > 0);
    const Vector2 uvPerY = up.UvPerUnit(up.along.y > 0);

    for (Vertex& vertex : triangle) {
        const float dx = Shift(vertex.position.x, centre.x, vertex.uv0.x, uvMin.x, uvMax.x, width);
        const float dy = Shift(vertex.position.y, centre.y, vertex.uv0.y, uvMin.y, uvMax.y, width);
        const Vector2 uv = vertex.uv0.XY() + uvPerX * dx + uvPerY * dy;
        vertex.position.x += dx;
        vertex.position.y += dy;
        vertex.uv0.x = uv.x;
        vertex.uv0.y = uv.y;
        // The shader tells the picture from its surroundings by these two.
        vertex.uv1 = {uvMin.x, uvMin.y};
        vertex.uv2 = {uvMax.x, uvMax.y};
    }
}

}  // namespace

void OutlineEx::OnStart() {
    MeshEffect::OnStart();
    const auto* rectangle = Host().Find<Rectangle>();
    Canvas* canvas = rectangle ? rectangle->FindUpwards<Canvas>() : nullptr;
    if (!Graphic() || !canvas) {
        engine::LogError("The outline of {} needs an image on a canvas.", Host().Name());
        return;
    }
    Graphic()->material = std::make_shared<Material>(Shader::Find("Custom/OutlineEx"));
    canvas->extraChannels.insert({ShaderChannel::TexCoord1, ShaderChannel::TexCoord2});
    Refresh();
}

void OutlineEx::SetOutlineWidth(int width) {
    outlineWidth = width;
    Refresh();
}

void OutlineEx::Refresh() {
    Image* graphic = Graphic();
    if (!graphic || !graphic->material) return;
    auto& properties = graphic->material->properties;
    properties["_OutlineColor"] = outlineColor;
    properties["_OutlineWidth"] = outlineWidth;
    properties["_AlphaThres"] = alphaThres;
    graphic->SetVerticesDirty();
}

void OutlineEx::ModifyMesh(Mesh& vh) {
    std::vector<Vertex> vertices = vh.Triangles();
    for (std::span rest{vertices}; rest.size() >= Triangle::extent; rest = rest.subspan(Triangle::extent)) {
        Grow(rest.first<Triangle::extent>(), static_cast<float>(outlineWidth));
    }
    vh.Clear();
    vh.AddTriangles(vertices);
}

}  // namespace dlc
