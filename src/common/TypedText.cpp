/*
 * Recognises the Enter keys and blank input, flattens typed text to one line and empties its
 * field.
 */
#include "common/TypedText.h"

#include "engine/Input.h"
#include "engine/Text.h"

namespace common {

bool EnterWentDown() {
    return engine::KeyWentDown(engine::Key::Return) || engine::KeyWentDown(engine::Key::KeypadEnter);
}

bool IsBlank(std::string_view text) {
    constexpr std::u16string_view WhiteSpace =
        u" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        u"\u2028\u2029\u202F\u205F\u3000";
    // Searched in UTF-16, where each of these spaces is a single unit; in UTF-8 their separate
    // bytes would also match parts of other characters.
    return engine::ToUtf16(text).find_first_not_of(WhiteSpace) == std::u16string::npos;
}

std::string AsOneLine(std::string_view text) {
    // A paste may bring any of Unicode's mandatory line breaks; CR LF is one of them.
    std::string line = engine::ReplaceAll(text, "\r\n", " ");
    // CR LF pairs are gone by now; replaced singly here, each would leave two spaces.
    for (const std::string_view lineBreak : {"\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        line = engine::ReplaceAll(line, lineBreak, " ");
    }
    return line;
}

void ClearTypedText(const ui::TextField& field) {
    field.SetValueWithoutNotify("");
    field.SetCursor(0);
}

}  // namespace common
