#pragma once

#include "engine/Files.h"
#include "ui/Sprite.h"

namespace dlc {

/// Keeps the player's avatar between runs: the whole picture behind it, as a PNG.
class AvatarFile {
public:
    static constexpr std::string_view FileName = "PlayerAvatar.bytes";
    static engine::Path Path();

    /// The picture's largest centred square. Without a file, `fallback`; the same, with the reason logged, when the
    /// file is unreadable.
    ui::SpritePtr Load(ui::SpritePtr fallback);
    /// Writes only an avatar that has changed, or whose file is missing or was unreadable. Throws when it cannot.
    void Save(const ui::SpritePtr& avatar);

private:
    /// What was last loaded or saved; null after an unreadable file.
    ui::SpritePtr unchanged;
};

}  // namespace dlc
