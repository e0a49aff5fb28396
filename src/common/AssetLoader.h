#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Files.h"
#include "ui/Sprite.h"

namespace common {

/// Pictures from files that the player names. Whatever goes wrong is logged and gives no picture.
namespace AssetLoader {

ui::TexturePtr GetTexture2DFromPath(const engine::Path& path);
Task<ui::TexturePtr> GetTexture2DFromPathAsync(engine::Path path);

/// The largest square in the middle of the picture.
ui::SpritePtr GetOneMaxSpriteFromPath(const engine::Path& path);
Task<ui::SpritePtr> GetOneMaxSpriteFromPathAsync(engine::Path path);

/// The largest rectangle in the middle of the texture whose width over its height is `radio`.
ui::SpritePtr GetOneMaxSpriteFromTexture2D(ui::TexturePtr texture, float radio = 1,
                                           std::optional<ui::Point> pivot = std::nullopt, int pixelsPerUnit = 100,
                                           ui::SpriteMesh mesh = {});

// Pictures are shared, so destroying one is letting go of it: it is freed once no element shows it.

/// Gives back the texture, which lives on for as long as the caller keeps it.
ui::TexturePtr DestroySelf(ui::SpritePtr& sprite);
void DestroySelfAndTexture2D(ui::SpritePtr& sprite);

}  // namespace AssetLoader

/// Shows a file or a picture in the device's share sheet, and tells whether it could. No platform can.
namespace ExportHelper {

inline bool TryShowInExport(const engine::Path& /*filePath*/) {
    return false;
}
inline bool TryShowInExport(const ui::Texture& /*texture*/) {
    return false;
}
inline Task<bool> TryShowInExportAsync(ui::TexturePtr /*texture*/) {
    co_return false;
}

}  // namespace ExportHelper

/// A component that scenes may carry; it has no behaviour.
class FileChangeOperation final : public engine::Component {};

}  // namespace common
