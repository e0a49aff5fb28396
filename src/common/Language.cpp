/*
 * Holds the current language in a service and turns a language into table columns and notification
 * texts. Numbers that name no language end in the same `std::out_of_range`.
 */
#include "common/Language.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Enum.h"
#include "engine/Services.h"

namespace common {
namespace {

struct MainStorySetting {
    ELanguage language = ELanguage::zh_CN;
};

[[noreturn]] void ThrowOutOfRange(ELanguage language) {
    throw std::out_of_range(fmt::format("NowLanguage is out of range: {}", engine::NameOf(language)));
}

}  // namespace

// Gives a reference into the service, so assigning to it changes the language for all later
// readers.
ELanguage& MainStoryLanguage() {
    return engine::Service<MainStorySetting>().language;
}

ELanguage Checked(ELanguage language) {
    if (!engine::IsMember(language)) ThrowOutOfRange(language);
    return language;
}

std::string LanguageCode(ELanguage language, std::string_view complianceCode) {
    switch (language) {
        case ELanguage::zh_CN: return "Standard";
        case ELanguage::en: return "en-us";
        case ELanguage::compliance: return std::string{complianceCode};
        // Also refuses a member without a column, which `Checked` would let through.
        default: ThrowOutOfRange(language);
    }
}

std::string ToastTitle(ELanguage language) {
    switch (Checked(language)) {
        case ELanguage::zh_CN: return "遥境来讯-Ozira";
        case ELanguage::en: return "Ozira: Chronode";
        default: return "遥境来讯";
    }
}

std::string ToastContent(ELanguage language, std::string_view complianceName) {
    if (Checked(language) == ELanguage::en) return "Ozira send you a new message";
    // Every language but `en` shares this sentence, and only `compliance` uses the name passed in.
    return fmt::format("{}发来了一条新消息", language == ELanguage::compliance ? complianceName : "Ozira");
}

}  // namespace common
