#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

namespace common {

/// A message's "sprite" key. It is written empty and never read: the picture is loaded again by its id.
template <class Field>
void UnsavedSprite([[maybe_unused]] Field& field) {
    struct Empty {
        void Fields(engine::JsonWriter&) {}
    };
    if constexpr (std::is_same_v<Field, engine::JsonWriter>) field("sprite", Empty{});
}

/// The history of one chat, oldest message first, time stamps included. Each story has its own `Message`.
template <class Message>
class MessageRecord {
public:
    void Fields(auto& field) { field("messages", messages); }

    const std::vector<Message>& Messages() const { return messages; }
    void AddNewMessage(Message message) { messages.push_back(std::move(message)); }
    void Clear() { messages = {}; }

    void ReplaceText(int index, std::string text) {
        if (index < 0 || index >= std::ssize(messages)) {
            engine::LogError("ReplaceText中index超出范围");  // there is no such message
            return;
        }
        messages[static_cast<std::size_t>(index)].ReplaceText(std::move(text));
    }

private:
    std::vector<Message> messages;
};

}  // namespace common
