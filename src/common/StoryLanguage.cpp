/*
 * Hands the current language's column code to the story texts and reads the same column of the
 * interface table. The code is asked for afresh each time, so a subclass must have settled its
 * language before calling in here. Trouble with the table is logged and gives no texts, while a
 * failure to name the code is passed on to the caller.
 */
#include "common/StoryLanguage.h"

#include <algorithm>

#include "common/ResMgr.h"
#include "engine/Scene.h"
#include "flowchart/Csv.h"
#include "flowchart/Localization.h"

namespace common {
namespace {

/// A table that is missing or unreadable is logged, and has no rows.
std::vector<flowchart::CsvRow> ReadTable(const std::string& path) {
    try {
        if (const auto file = ResMgr::Load<engine::TextAsset>(path)) return flowchart::ParseCsv(file->text, file->path);
        engine::LogError("The table of interface texts \"{}\" is missing", path);
    } catch (const std::exception& failure) {
        engine::LogError("The table of interface texts \"{}\" is unreadable: {}", path, failure.what());
    }
    return {};
}

}  // namespace

flowchart::Localization& StoryLanguage::Localization() const {
    return *engine::Handle{Host().Find<flowchart::Localization>()};
}

void StoryLanguage::InitializeStoryText() const {
    Localization().Initialize(NowLanguageCode());
}

ELanguage StoryLanguage::SavedLanguage(ELanguage inRecord) {
    return inRecord != ELanguage::Null && engine::IsMember(inRecord) ? inRecord : ELanguage::zh_CN;
}

void StoryLanguage::ApplyLanguage() const {
    InitializeStoryText();
    Localization().SetActiveLanguage(NowLanguageCode(), /*forceRefresh=*/true);
}

std::optional<InterfaceTexts> StoryLanguage::ReadInterfaceTexts() const {
    const std::string code = NowLanguageCode();
    const auto rows = ReadTable(uiLocalizationFile);
    if (rows.empty()) return std::nullopt;

    const flowchart::CsvRow& header = rows.front();
    // A code that is not in the header gives the end, and so a column equal to the header's size.
    // In a header of key, zh_CN, en, the code en gives 2.
    const auto column = static_cast<std::size_t>(std::ranges::find(header, code) - header.begin());
    if (column == header.size()) {
        engine::LogWarning("InitializeUI()未找到langStr为{}的列！请检查！", code);  // no column for the language
        return std::nullopt;
    }

    InterfaceTexts texts;
    for (const flowchart::CsvRow& row : std::span{rows}.subspan(1)) {
        // The size is tested first, so an empty row never reaches front(). A row too short for the
        // column is skipped without a log; a repeated key is logged and keeps its first text.
        if (column >= row.size() || texts.emplace(row.front(), row[column]).second) continue;
        engine::LogError("The table of interface texts \"{}\" repeats the key {}", uiLocalizationFile, row.front());
    }
    return texts;
}

}  // namespace common
