#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

namespace engine {
struct ResourceFile;
}

namespace ui {

class Pixels;
class Texture;
class Sprite;

/// Pictures are shared, and freed with their last user. An empty pointer is "no picture".
using TexturePtr = std::shared_ptr<const Texture>;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A decoded picture. One made from SVG is drawn afresh for each size that it is shown at, and so stays crisp.
class Texture {
public:
    /// Decodes PNG, JPEG or SVG. Bad bytes, or a picture too large to hold, log an error that names `origin`
    /// and give no texture.
    static TexturePtr Decode(std::string_view bytes, std::string_view origin);

    explicit Texture(std::unique_ptr<Pixels> pixels);
    ~Texture();

    int Width() const;
    int Height() const;
    /// Throws `std::runtime_error` when memory runs out.
    std::string EncodeToPng() const;

    Pixels& Content() const { return *pixels; }

private:
    std::unique_ptr<Pixels> pixels;
};

enum class SpriteMeshType { FullRect, Tight };

/// How a sprite is to be turned into a mesh. An element draws the plain rectangle and needs none of it.
struct SpriteMesh {
    unsigned extrude = 0;
    SpriteMeshType type = SpriteMeshType::Tight;
    std::array<float, 4> border{};
    bool generateFallbackPhysicsShape = false;
    std::vector<TexturePtr> secondaryTextures{};
};

/// A rectangle of a texture: what an element shows as its background picture.
/// `engine::LoadResource<ui::Sprite>(path)` gives the whole of a packaged picture.
class Sprite {
public:
    static constexpr std::string_view Extensions[] = {".svg", ".png", ".jpg"};
    static Sprite Load(const engine::ResourceFile& file);

    /// No texture gives no sprite.
    static SpritePtr Create(TexturePtr texture);
    static SpritePtr Create(TexturePtr texture, Rect area, Point pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                            SpriteMesh mesh = {});

    Sprite(TexturePtr texture, Rect area, Point pivot, float pixelsPerUnit, SpriteMesh mesh);

    const TexturePtr& GetTexture() const { return texture; }
    /// In texture pixels.
    Rect Area() const { return area; }
    Point Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const SpriteMesh& Mesh() const { return mesh; }

private:
    TexturePtr texture;
    Rect area;
    Point pivot;
    float pixelsPerUnit;
    SpriteMesh mesh;
};

}  // namespace ui
