/*
 * Checks the three enum settings of a record, and can replace just the bad ones so that the other
 * settings survive.
 */
#include "story/screen/UISaveData.h"

#include "engine/Enum.h"

namespace story {

// Stops at the first bad value, in the order language, theme, font size.
std::string UISaveData::WhyNotLoadable() const {
    if (!engine::IsMember(language)) return "there is no language " + engine::NameOf(language);
    if (!engine::IsMember(uiTheme)) return "there is no theme " + engine::NameOf(uiTheme);
    if (!engine::IsMember(fontSize)) return "there is no font size " + engine::NameOf(fontSize);
    return {};
}

void UISaveData::SetUnknownChoicesToDefaults() {
    const UISaveData defaults;
    if (!engine::IsMember(language)) language = defaults.language;
    if (!engine::IsMember(uiTheme)) uiTheme = defaults.uiTheme;
    if (!engine::IsMember(fontSize)) fontSize = defaults.fontSize;
}

}  // namespace story
