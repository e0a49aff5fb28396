#include <fmt/core.h>

// The parser skips white space and copies texts sixteen bytes at a time. No other file includes it.
#if defined(__SSE2__)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Text.h"

namespace engine {
namespace {

const rapidjson::Value& Value(const void* node) {
    return *static_cast<const rapidjson::Value*>(node);
}

}  // namespace

void JsonReader::Parse(std::string json, const std::function<void(const JsonReader&)>& readRoot) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (json.starts_with(ByteOrderMark)) json.erase(0, ByteOrderMark.size());
    if (!IsValidUtf8(json) || json.find('\0') != std::string::npos) throw JsonError("The file is not UTF-8 text");
    // The parser's last aligned block of sixteen bytes may reach past the text's end: it must still be ours.
    if (json.capacity() < json.size() + files::ReadingRoom) json.reserve(json.size() + files::ReadingRoom);

    // Iterative, so that no depth of nesting can overflow the stack.
    rapidjson::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag>(json.data());
    if (document.HasParseError()) {
        throw JsonError(fmt::format("Not JSON at byte {}: {}", document.GetErrorOffset(),
                                    rapidjson::GetParseError_En(document.GetParseError())));
    }
    readRoot({static_cast<const rapidjson::Value*>(&document), "the file"});
}

void JsonReader::Read(bool& value) const {
    Expect(Value(node).IsBool(), "true or false");
    value = Value(node).GetBool();
}

void JsonReader::Read(int& value) const {
    Expect(Value(node).IsInt(), "a whole number");
    value = Value(node).GetInt();
}

void JsonReader::Read(float& value) const {
    Expect(Value(node).IsNumber(), "a number");
    value = Value(node).GetFloat();
}

void JsonReader::Read(std::string& value) const {
    Expect(Value(node).IsString(), "a text");
    value.assign(Value(node).GetString(), Value(node).GetStringLength());
}

JsonReader JsonReader::Member(std::string_view name) const {
    const auto member = Value(node).FindMember(rapidjson::Value{rapidjson::StringRef(name.data(), name.size())});
    const bool given = member != Value(node).MemberEnd() && !member->value.IsNull();
    return {given ? &member->value : nullptr, name};
}

JsonReader JsonReader::Item(std::size_t index) const {
    return {&Value(node)[static_cast<rapidjson::SizeType>(index)], key};
}

std::size_t JsonReader::ItemCount() const {
    Expect(Value(node).IsArray(), "a list");
    return Value(node).Size();
}

void JsonReader::ExpectObject() const {
    Expect(Value(node).IsObject(), "an object");
}

void JsonReader::Expect(bool holds, std::string_view description) const {
    if (!holds) throw JsonError(fmt::format("Expected {} in {}", description, key));
}

}  // namespace engine
