#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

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
    const JsonError notText{"The file is not UTF-8 text"};
    if (json.find('\0') != std::string::npos) throw notText;

    // Iterative, so that no depth of nesting can overflow the stack. The parser checks the encoding of each text as
    // it reads it, and outside texts JSON is ASCII, so a file that parses is UTF-8 text: no separate pass is needed.
    // It reads a sequence that is cut off by the end of the file up to three bytes on, hence the padding, which a
    // file that ends in ASCII, as every record does, goes without.
    const std::size_t length = json.size();
    const auto notAscii = [](char byte) { return (byte & 0x80) != 0; };
    if (std::any_of(json.end() - std::min<std::size_t>(length, 3), json.end(), notAscii)) json.append(3, '\0');
    rapidjson::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag |
                         rapidjson::kParseValidateEncodingFlag>(json.data());
    if (document.HasParseError()) {
        // All before the fault was read and checked; all from it on is still as it came. So a file that is not UTF-8
        // anywhere is reported as such, whatever fault the parser met first.
        const std::size_t offset = std::min(document.GetErrorOffset(), length);
        if (document.GetParseError() == rapidjson::kParseErrorStringInvalidEncoding ||
            !IsValidUtf8(std::string_view{json}.substr(offset, length - offset))) {
            throw notText;
        }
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
