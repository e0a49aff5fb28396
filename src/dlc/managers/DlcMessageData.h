#pragma once

#include <string>

#include "common/Enumerations.h"
#include "common/MessageRecord.h"
#include "engine/DateTime.h"
#include "ui/Sprite.h"

namespace dlc {

/// The player's own character key, which is also the key of their window.
inline const std::string PlayerKey = "Player";

enum class EDlcMessageSource { Character = 0, Player = 1, System = 2 };

/// One bubble of a chat window.
struct DlcMessageData {
    common::EMessageType messageType = common::EMessageType::Text;
    EDlcMessageSource messageSource = EDlcMessageSource::Character;
    /// Who speaks; empty for a time stamp.
    std::string characterKey{};
    std::string text{};
    /// The row of the string table that the text came from, and which of that row's lines it is.
    std::string stringId{};
    int textIndex = 0;
    /// Decides the time stamp. It is not saved.
    DateTime sendTime{};
    /// Loaded from `spriteId` whenever the message is shown.
    ui::SpritePtr sprite{};
    std::string spriteId{};

    void Fields(auto& field) {
        field("messageType", messageType);
        field("messageSource", messageSource);
        field("characterKey", characterKey);
        field("text", text);
        field("stringId", stringId);
        field("textIndex", textIndex);
        common::UnsavedSprite(field);
        field("spriteId", spriteId);
    }

    void ReplaceText(std::string newText) { text = std::move(newText); }
};

using MessageRecord = common::MessageRecord<DlcMessageData>;

}  // namespace dlc
