#include "common/Relocalize.h"

#include "common/Funcs.h"
#include "common/StrHelper.h"
#include "engine/Text.h"
#include "flowchart/Localization.h"

namespace common {
namespace {

constexpr std::string_view OptionIdPrefix = "PlayerChoice.";
constexpr std::string_view NamePlaceholder = "{$name}";

/// Of "option |###| custom message", what was posted: the custom message, without the blanks of the separator.
std::string PostedPart(std::string line) {
    constexpr std::string_view Separator = "|###|";
    if (!engine::Contains(line, Separator)) return line;  // as most are; splitting it would give it back
    auto pieces = engine::Split(line, Separator);
    if (pieces.size() == 1) return line;

    std::string& option = pieces[0];
    std::string& custom = pieces[1];
    if (option.ends_with(' ')) option.pop_back();
    if (custom.starts_with(' ')) custom.erase(0, 1);
    return custom.empty() ? option : custom;
}

std::string WithoutSpeaker(std::string line) {
    if (!engine::Contains(line, StrHelper::SpeakerSeparator)) return line;
    return StrHelper::SplitTextWithCharacter(line, {}).Text;
}

/// Bubble `index` of a text, one a line as `StrHelper::SplitToMessages` makes them; nothing past its last line.
std::optional<std::string_view> BubbleOf(std::string_view text, int index) {
    if (index < 0) return std::nullopt;
    for (; index > 0; --index) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\n'));
}

bool HoldsOtherPlaceholder(std::string_view line) {
    for (auto start = line.find("{$"); start != std::string_view::npos; start = line.find("{$", start + 1)) {
        const std::string_view rest = line.substr(start);
        if (!rest.starts_with(NamePlaceholder) && engine::Contains(rest, "}")) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> Relocalizer::TextFor(const std::string& stringId, int textIndex) const {
    if (stringId.empty()) return std::nullopt;

    // Most saved messages are no copies, nor do they name the player: their texts need no replacing.
    const std::string* text = engine::Contains(stringId, Funcs::CopySuffix)
                                  ? localization.GetLocalizedString(engine::ReplaceAll(stringId, Funcs::CopySuffix, ""))
                                  : localization.GetLocalizedString(stringId);
    if (!text) {
        engine::Log("未找到对应的本地化文本：{}", stringId);  // the table has no such text
        return std::nullopt;
    }

    // A reply is one bubble however many lines it has, and a colon in it names no speaker.
    const bool isReply = stringId.starts_with(OptionIdPrefix);
    const auto bubble =
        isReply ? (textIndex == 0 ? std::optional<std::string_view>{*text} : std::nullopt) : BubbleOf(*text, textIndex);
    if (!bubble) {
        // The text has fewer lines than it had.
        engine::Log("未找到对应的本地化文本：{}，文本配置已修改，其textIndex超过本地化文本数量。", stringId);
        return std::nullopt;
    }

    std::string line = PostedPart(std::string{*bubble});
    if (speakers == Speakers::Prefixed && !isReply) line = WithoutSpeaker(std::move(line));
    if (HoldsOtherPlaceholder(line)) return std::nullopt;
    if (!engine::Contains(line, NamePlaceholder)) return line;
    return engine::ReplaceAll(line, NamePlaceholder, name);
}

}  // namespace common
