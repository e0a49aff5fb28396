#pragma once

#include <optional>

#include "common/Language.h"
#include "engine/Component.h"

namespace flowchart {
class Localization;
}

namespace common {

/// What the language managers of both stories are: they hand a language to the story texts of their scene object
/// and read the interface texts. A manager derives from `SingletonMono<Manager, StoryLanguage>`.
class StoryLanguage : public engine::Component {
public:
    /// The interface texts' resource path holds unless the scene sets another.
    explicit StoryLanguage(std::string uiLocalizationFile) : uiLocalizationFile(std::move(uiLocalizationFile)) {}

    void Fields(auto& field) {
        field("testLanguage", testLanguage);
        field("uiLocalizationFile", uiLocalizationFile);
    }

    /// Only one edition may be offered to players, whatever they ask for.
    static ELanguage GetUserLanguage() { return ELanguage::compliance; }

    /// The story texts' component on the same object. Throws `std::logic_error` when the scene has none.
    flowchart::Localization& Localization() const;
    void InitializeStoryText() const;

    /// The language of a new player; `Null` leaves it to the game.
    ELanguage testLanguage = ELanguage::Null;

protected:
    /// The current language's column in the tables. Throws `std::out_of_range` when it has none.
    virtual std::string NowLanguageCode() const = 0;

    ELanguage NewPlayerLanguage() const { return testLanguage == ELanguage::Null ? GetUserLanguage() : testLanguage; }
    /// A record without a language that the game knows stands for Chinese.
    static ELanguage SavedLanguage(ELanguage inRecord);

    /// Switches the story texts to the current language, also those that are loaded already.
    void ApplyLanguage() const;
    /// The current language's interface texts; nothing, with the reason logged, when the table does not have them.
    std::optional<InterfaceTexts> ReadInterfaceTexts() const;

private:
    std::string uiLocalizationFile;
};

}  // namespace common
