#pragma once

#include "ui/Sprite.h"
#include "ui/canvas/Material.h"
#include "ui/canvas/Mesh.h"

namespace ui::canvas {

/// A graphic that fills its object's `Rectangle` with a picture.
class Image final : public engine::Component {
public:
    const SpritePtr& Picture() const { return picture; }
    void SetPicture(SpritePtr newPicture);
    /// Makes the rectangle as large as the picture.
    void SetNativeSize();

    /// What to draw, after the object's mesh effects. It is rebuilt when it is dirty or the rectangle has changed.
    const Mesh& CurrentMesh();
    void SetVerticesDirty() { dirty = true; }

    /// Null for the plain one.
    std::shared_ptr<Material> material;

private:
    Bounds TextureArea() const;

    SpritePtr picture;
    Mesh mesh;
    Bounds meshArea;
    bool dirty = true;
};

/// Rewrites the triangles of the image on its object before they are drawn.
class MeshEffect : public engine::Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void OnStart() override;
    /// Null when the object has none.
    Image* Graphic() const;
};

}  // namespace ui::canvas
