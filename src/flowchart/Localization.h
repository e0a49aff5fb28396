#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace flowchart {

class Flowchart;
class StringTable;

/// The scene's story texts in one language. Once it is initialised, every flowchart is loaded with its texts.
class Localization final : public engine::Component {
public:
    /// `localizationFile` is the string table's resource path; a story without that file keeps its authored texts.
    explicit Localization(std::string localizationFile) : localizationFile(std::move(localizationFile)) {}

    void Fields(auto& field) { field("localizationFile", localizationFile); }

    /// Reads the table and chooses the language. An unreadable table is a logged error, and an empty table.
    void Initialize(std::string_view languageCode);

    const std::string& ActiveLanguage() const { return activeLanguage; }
    /// With `forceRefresh`, the flowcharts that are loaded already change their texts too.
    void SetActiveLanguage(std::string_view languageCode, bool forceRefresh = false);

    /// Null when the table has no text for that key.
    const std::string* GetLocalizedString(std::string_view stringId) const;

    /// Gives the flowchart's commands their texts now, and on each forced refresh while it exists.
    static void KeepLocalized(Flowchart& flowchart);

private:
    void Localize(Flowchart& flowchart) const;

    std::string localizationFile;
    std::string activeLanguage;
    std::shared_ptr<const StringTable> table;
};

}  // namespace flowchart
