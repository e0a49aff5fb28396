/*
 * Turns authored texts into string-table keys and cells, and reads option cells back into their
 * two fields.
 */
#include "common/commands/AuthoredText.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"
#include "flowchart/Flowchart.h"

namespace common {

std::string StringIdOf(std::string_view kind, const flowchart::Command& command) {
    return fmt::format("{}.{}.{}.", kind, command.GetFlowchart().LocalizationId(), command.ItemId());
}

std::string WithoutCarriageReturns(std::string_view text) {
    return engine::ReplaceAll(text, "\r", "");
}

// An empty custom message adds no separator, so the cell reads back as a single part.
std::string JoinOptionTexts(const std::string& text, const std::string& customMsgText) {
    if (customMsgText.empty()) return WithoutCarriageReturns(text);
    return WithoutCarriageReturns(engine::Join({text, customMsgText}, CustomMessageSeparator));
}

void SplitOptionTexts(std::string_view cell, std::string_view stringId, std::string& text, std::string& customMsgText) {
    const auto parts = engine::Split(cell, CustomMessageSeparator);
    if (parts.size() > 2) return engine::LogError("standardText格式错误！请检查 {}！", stringId);  // malformed cell
    text = parts[0];
    // A cell with one part leaves `customMsgText` as it was.
    if (parts.size() == 2) customMsgText = parts[1];
}

int CountWords(std::string_view text) {
    const auto isLetter = [](char c) { return ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z'); };
    // Digits, spaces and punctuation count too: "Hi 你好" has 5 units, less 2 letters, which gives
    // 3.
    return engine::Utf16Length(text) - static_cast<int>(std::ranges::count_if(text, isLetter));
}

}  // namespace common
