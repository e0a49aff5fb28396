#pragma once

#include <string>

#include "common/Enumerations.h"
#include "common/MessageRecord.h"
#include "engine/DateTime.h"
#include "ui/Sprite.h"

namespace story {

enum class EMessageSource { Ozira, Player, System };

/// One bubble of the chat.
struct MessageData {
    common::EMessageType messageType = common::EMessageType::Text;
    EMessageSource messageSource = EMessageSource::Ozira;
    std::string text{};
    /// The row of the string table that the text came from, and which of that row's lines it is.
    std::string stringId{};
    int textIndex = 0;
    /// Decides the time stamp. It is not saved.
    DateTime sendTime{};
    ui::SpritePtr sprite{};
    std::string spriteId{};

    void Fields(auto& field) {
        field("messageType", messageType);
        field("messageSource", messageSource);
        field("text", text);
        field("stringId", stringId);
        field("textIndex", textIndex);
        common::UnsavedSprite(field);
        field("spriteId", spriteId);
    }

    void ReplaceText(std::string newText) { text = std::move(newText); }
};

using MessageRecord = common::MessageRecord<MessageData>;

}  // namespace story
