/*
 * Looks a picture up under the folder and id joined as they stand, so the folder must bring its
 * own closing slash. A load that throws leaves the pointer null.
 */
#include "common/StoryPictures.h"

#include "common/ResMgr.h"
#include "engine/Log.h"

namespace common {

ui::SpritePtr FindPicture(std::string_view folder, std::string_view id) {
    ui::SpritePtr picture;
    engine::LogFailureOf([&] { picture = ResMgr::Load<ui::Sprite>(std::string{folder}.append(id)); });
    return picture;
}

ui::SpritePtr PictureToShow(std::string_view folder, std::string_view id) {
    ui::SpritePtr picture = FindPicture(folder, id);
    if (!picture) engine::LogWarning("The picture {} does not exist, and is not shown", id);
    return picture;
}

}  // namespace common
