/*
 * Keeps the avatar in a PNG file and remembers the sprite that matches the file, so that `Save`
 * can skip needless writes.
 */
#include "dlc/screen/AvatarFile.h"

#include "common/AssetLoader.h"
#include "engine/Log.h"

namespace dlc {

engine::Path AvatarFile::Path() {
    return engine::files::InDataFolder(FileName);
}

ui::SpritePtr AvatarFile::Load(ui::SpritePtr fallback) {
    // Nothing counts as unchanged after an unreadable file, so that the next save replaces it.
    unchanged = nullptr;
    engine::LogFailureOf([&] {
        if (!engine::files::Exists(Path())) {
            // `Save` still writes this fallback, because it also requires that the file exists.
            unchanged = fallback;
        } else if (const auto texture = ui::Texture::Decode(engine::files::Read(Path()), Path().string())) {
            unchanged = common::AssetLoader::GetOneMaxSpriteFromTexture2D(texture);
        }
    });
    return unchanged ? unchanged : fallback;
}

void AvatarFile::Save(const ui::SpritePtr& avatar) {
    if (!avatar || (avatar == unchanged && engine::files::Exists(Path()))) return;
    engine::files::Write(Path(), avatar->GetTexture()->EncodeToPng());
    // Set after the write, so that one that throws is tried again by the next save.
    unchanged = avatar;
}

}  // namespace dlc
