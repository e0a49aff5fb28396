#include "story/screen/UISaveData.h"

#include "engine/Enum.h"

namespace story {

std::string UISaveData::WhyNotLoadable() const {
    if (!engine::IsMember(fontSize)) return "there is no font size " + engine::NameOf(fontSize);
    return {};
}

}  // namespace story
