/*
 * Builds an image's mesh when it is asked for and keeps it until the image is marked dirty or its
 * rectangle's bounds change. A rebuild starts from one white quad, which the enabled effects then
 * alter in turn, each working on the result of the one before.
 */
#include "ui/canvas/Image.h"

#include "ui/canvas/Rectangle.h"

namespace ui::canvas {
namespace {

/// A picture with this many pixels per unit takes one canvas unit for each pixel.
constexpr float ReferencePixelsPerUnit = 100;

}  // namespace

void Image::SetPicture(SpritePtr newPicture) {
    picture = std::move(newPicture);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    auto* rectangle = Host().Find<Rectangle>();
    if (!rectangle || !picture) return;
    const Vector2 pixels{picture->Area().width, picture->Area().height};
    // A picture of 200 by 100 pixels at 50 pixels per unit has a factor of 2 and becomes 400 by
    // 200.
    rectangle->size = pixels * (ReferencePixelsPerUnit / picture->PixelsPerUnit());
}

const Mesh& Image::CurrentMesh() {
    const auto* rectangle = Host().Find<Rectangle>();
    const Bounds area = rectangle ? rectangle->LocalBounds() : Bounds{};
    if (!dirty && area == meshArea) return mesh;

    // Cleared before the effects run, so that one which marks the image dirty again gets another
    // rebuild next time.
    dirty = false;
    meshArea = area;
    mesh.Clear();
    mesh.AddQuad(area, TextureArea(), engine::Color::White());
    for (MeshEffect* effect : Host().FindAll<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(mesh);
    }
    return mesh;
}

Bounds Image::TextureArea() const {
    if (!picture) return {0, 0, 1, 1};
    const Rect area = picture->Area();
    const auto width = static_cast<float>(picture->GetTexture()->Width());
    const auto height = static_cast<float>(picture->GetTexture()->Height());
    // A picture's rows count from the top, texture coordinates from the bottom.
    return {area.x / width, 1 - (area.y + area.height) / height, area.width / width, area.height / height};
}

void MeshEffect::OnStart() {
    // The mesh may have been built before this effect was there.
    if (Image* graphic = Graphic()) graphic->SetVerticesDirty();
}

Image* MeshEffect::Graphic() const {
    return Host().Find<Image>();
}

}  // namespace ui::canvas
