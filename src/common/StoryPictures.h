#pragma once

#include <string_view>

#include "ui/Sprite.h"

namespace common {

/// The picture of that id in a story's folder. Null when it is missing; also, with a logged error, when unreadable.
ui::SpritePtr FindPicture(std::string_view folder, std::string_view id);

/// The same for a message that is about to be shown, with a warning when it has to be left out.
ui::SpritePtr PictureToShow(std::string_view folder, std::string_view id);

}  // namespace common
