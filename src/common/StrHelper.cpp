/*
 * Cuts texts into messages, parts a speaker from the line and masks listed words. Nothing is
 * cached: the word list and the game data are loaded through ResMgr at each call that needs them.
 * If one is missing, an error is logged and the text stays unmasked, or the speaker and line both
 * come back empty.
 */
#include "common/StrHelper.h"

#include <algorithm>
#include <unordered_set>

#include "common/DlcDataAssets.h"
#include "common/ResMgr.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace common::StrHelper {
namespace {

constexpr std::string_view WordListPath = "TextAsset/sensitive_words_lines";

/// Each word once, in the list's order. Entries are not trimmed.
std::vector<std::string> LoadSensitiveWords() {
    std::shared_ptr<const engine::TextAsset> list;
    engine::LogFailureOf([&] { list = ResMgr::Load<engine::TextAsset>(WordListPath); });
    if (!list) {
        engine::LogError("The word list \"{}\" is missing, so nothing is masked", WordListPath);
        return {};
    }

    auto words = engine::Split(list->text, "\n");
    std::unordered_set<std::string> seen;
    // The first of equal words stays, because insert refuses the later ones. Empty entries, such
    // as one after a final newline, must go: they would count as found in any text.
    std::erase_if(words, [&](const std::string& word) { return word.empty() || !seen.insert(word).second; });
    return words;
}

}  // namespace

std::vector<std::string> SplitToMessages(std::string_view input) {
    return engine::Split(input, "\n");
}

TextWithCharacter SplitTextWithCharacter(std::string_view input, std::string_view windowKey) {
    if (auto pieces = engine::Split(input, SpeakerSeparator); pieces.size() > 1) {
        return {std::move(pieces[0]), std::move(pieces[1])};
    }

    const auto data = ResMgr::Load<DlcGameMgrData>(DlcGameMgrData::ResourcePath);
    if (!data) {
        engine::LogError("DlcGameMgrData资源丢失");  // the asset is missing
        return {};
    }
    return {std::string{data->IsGroup(windowKey) ? HeroineKey : windowKey}, std::string{input}};
}

bool CheckStrSensitive(std::string_view input, std::string& output) {
    std::string masked{input};
    bool found = false;
    for (const std::string& word : LoadSensitiveWords()) {
        if (!engine::Contains(masked, word)) continue;
        const std::string stars(static_cast<std::size_t>(engine::Utf16Length(word)), '*');
        // Later words are sought in the text already masked. With "ab" listed before "abc", the
        // text "abc" becomes "**c" and the longer word no longer matches.
        masked = engine::ReplaceAll(masked, word, stars);
        found = true;
    }
    output = std::move(masked);
    return found;
}

}  // namespace common::StrHelper
