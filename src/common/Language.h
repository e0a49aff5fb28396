#pragma once

#include <map>
#include <string>

#include "common/Enumerations.h"

namespace common {

/// Texts for the screen's labels, by element name.
using InterfaceTexts = std::map<std::string, std::string>;

/// The main story's current language, which paces both stories. It outlives scenes; the main story sets it.
ELanguage& MainStoryLanguage();

/// The language itself. Throws `std::out_of_range` for a number that names none, as does all that follows.
ELanguage Checked(ELanguage language);

/// The language's column in the string tables. `Null` has none, and the stories differ on `compliance`.
std::string LanguageCode(ELanguage language, std::string_view complianceCode);

/// The notification that announces a new message. The stories differ on the heroine's name in `compliance`.
std::string ToastTitle(ELanguage language);
std::string ToastContent(ELanguage language, std::string_view complianceName);

}  // namespace common
