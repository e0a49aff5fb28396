#pragma once

#include <optional>

#include "common/MessageRecord.h"

namespace flowchart {
class Localization;
}

namespace common {

/// Whether a story's authored lines may begin with "Speaker：".
enum class Speakers { None, Prefixed };

/// Finds what saved messages say in the current language.
struct Relocalizer {
    /// Nothing when the saved text is to stay: it was not authored, it is no longer in the table, or it was made
    /// with a variable or a date whose value at that time is not known any more.
    std::optional<std::string> TextFor(const std::string& stringId, int textIndex) const;

    const flowchart::Localization& localization;
    /// The saved story variable "name".
    std::string_view name;
    Speakers speakers;
};

/// Puts a saved chat into the current language.
template <class Message>
void Relocalize(MessageRecord<Message>& record, const flowchart::Localization& localization, std::string_view name,
                Speakers speakers = Speakers::None) {
    const Relocalizer relocalizer{localization, name, speakers};
    int index = 0;
    for (const Message& message : record.Messages()) {
        // Most are in the language that they were saved in.
        if (auto text = relocalizer.TextFor(message.stringId, message.textIndex); text && *text != message.text) {
            record.ReplaceText(index, std::move(*text));
        }
        ++index;
    }
}

}  // namespace common
