/*
 * Turns an image file into a texture, and a texture into a sprite cut from its middle. A path is
 * checked first, then read and decoded; a failure on the way leaves the texture null, and the
 * sprite step passes that null on, so a caller need only test the final result. The async variants
 * take the same steps, with a frame's wait between the check and the read.
 */
#include "common/AssetLoader.h"

#include <algorithm>

#include "engine/Log.h"

namespace common::AssetLoader {
namespace {

constexpr std::string_view PictureExtensions[] = {".png", ".jpg", ".jpeg", ".exr"};

bool IsWorthReading(const engine::Path& path) {
    if (!engine::files::Exists(path)) {
        engine::LogError("[AssetLoader](path: {}): 无法在路径中找到材质!", path.string());  // there is no such file
        return false;
    }
    // The comparison is exact, so ".PNG" draws the warning too. It is only a warning: the file is
    // still read, and decoding decides.
    if (std::ranges::count(PictureExtensions, path.extension().string()) == 0) {
        engine::LogWarning("[AssetLoader](path: {}): 无法确定路径材质是否正确!",
                           path.string());  // it may be no picture
    }
    return true;
}

ui::TexturePtr ReadTexture(const engine::Path& path) {
    ui::TexturePtr texture;
    engine::LogFailureOf([&] { texture = ui::Texture::Decode(engine::files::Read(path), path.string()); });
    return texture;
}

}  // namespace

ui::TexturePtr GetTexture2DFromPath(const engine::Path& path) {
    return IsWorthReading(path) ? ReadTexture(path) : nullptr;
}

// The path is taken by value because the coroutine still needs it after the wait, when a caller's
// temporary would be gone.
Task<ui::TexturePtr> GetTexture2DFromPathAsync(engine::Path path) {
    if (!IsWorthReading(path)) co_return nullptr;
    co_await engine::NextFrame();
    co_return ReadTexture(path);
}

ui::SpritePtr GetOneMaxSpriteFromPath(const engine::Path& path) {
    return GetOneMaxSpriteFromTexture2D(GetTexture2DFromPath(path));
}

Task<ui::SpritePtr> GetOneMaxSpriteFromPathAsync(engine::Path path) {
    const ui::TexturePtr texture = co_await GetTexture2DFromPathAsync(path);
    co_return GetOneMaxSpriteFromTexture2D(texture);
}

ui::SpritePtr GetOneMaxSpriteFromTexture2D(ui::TexturePtr texture, float radio, std::optional<ui::Point> pivot,
                                           int pixelsPerUnit, ui::SpriteMesh mesh) {
    if (!texture) return nullptr;
    const ui::Size whole{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // The side that limits the cut is kept whole. For a 1920x1080 texture, a `radio` of 1 gives
    // 1080x1080 starting at x 420, and a `radio` of 2 gives 1920x960 starting at y 60.
    const bool fillsTheWidth = radio > whole.width / whole.height;
    const float width = fillsTheWidth ? whole.width : whole.height * radio;
    const float height = fillsTheWidth ? whole.width / radio : whole.height;

    const ui::Rect area{(whole.width - width) / 2, (whole.height - height) / 2, width, height};
    constexpr ui::Point Middle{0.5f, 0.5f};
    return ui::Sprite::Create(std::move(texture), area, pivot.value_or(Middle), static_cast<float>(pixelsPerUnit),
                              std::move(mesh));
}

ui::TexturePtr DestroySelf(ui::SpritePtr& sprite) {
    const ui::SpritePtr released = std::exchange(sprite, nullptr);
    return released ? released->GetTexture() : nullptr;
}

void DestroySelfAndTexture2D(ui::SpritePtr& sprite) {
    sprite.reset();
}

}  // namespace common::AssetLoader
