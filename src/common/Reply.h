#pragma once

#include <string>
#include <vector>

#include "common/DesignerFormula.h"
#include "common/Enumerations.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace flowchart {
class Block;
}

namespace common {

/// A reply that the player is offered. `Event` names what else may happen in that story when it is sent.
template <class Event>
struct Reply {
    std::string optionText;
    engine::Handle<flowchart::Block> targetBlock;
    /// What the chat shows in place of the option's text; the picture wins.
    std::string msgText;
    std::string msgImg;
    std::vector<Event> additionalEvents;
    std::string stringId;

    /// In seconds. It goes by the option, whatever is sent in its place.
    float ReadingTime() const { return DesignerFormula::GetReadWait(engine::Utf16Length(optionText)); }

    /// Completes a message that only names its sender, as sent now.
    template <class Message>
    Message SentAs(Message message) const {
        message.sendTime = engine::Now();
        if (msgImg.empty()) {
            message.text = msgText.empty() ? optionText : msgText;
            message.stringId = stringId;
        } else {
            message.messageType = EMessageType::Image;
            message.spriteId = msgImg;
        }
        return message;
    }
};

}  // namespace common
