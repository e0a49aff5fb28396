#include "engine/DataNode.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

#include "engine/Text.h"

namespace engine {
namespace {

/// YAML reads `{text: ?}` as a key that has no name, though a lone question mark is common in a chat. So the parser
/// is shown a code point that Unicode keeps free for such uses in place of every question mark.
constexpr std::string_view QuestionMarkStandIn = "\uFDD0";

/// A plain word that stands for nothing, as YAML's core schema has it.
bool IsNullWord(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

int LineOf(const yaml_mark_t& mark) {
    return static_cast<int>(std::min<std::size_t>(mark.line, std::numeric_limits<int>::max() - 1)) + 1;
}

/// The parser's own state, freed however the parse ends.
class YamlParser {
public:
    explicit YamlParser(std::string_view text) : text(text) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_encoding(&parser, YAML_UTF8_ENCODING);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    ~YamlParser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;

    /// Null at a mistake in the file.
    const yaml_event_t* Next() {
        yaml_event_delete(&event);
        return yaml_parser_parse(&parser, &event) != 0 ? &event : nullptr;
    }

    [[noreturn]] void Fail(const std::string& path) const {
        if (parser.error == YAML_READER_ERROR) FailReading(path);
        const int line = LineOf(parser.problem_mark);
        std::string problem = parser.problem ? parser.problem : "this is not valid YAML";
        // Escapes are the one way to write something that is not a character into a text.
        if (problem.find("escape code") != std::string::npos) {
            throw DataError(path, line, "an escape in this text is not a character");
        }
        if (parser.context) problem += fmt::format(", {} on line {}", parser.context, LineOf(parser.context_mark));
        throw DataError(path, line, problem);
    }

private:
    /// The parser checks the encoding as it goes, and tells only the offset of a byte that it refuses.
    [[noreturn]] void FailReading(const std::string& path) const {
        const std::string_view before = text.substr(0, std::min(parser.problem_offset, text.size()));
        const int line = static_cast<int>(std::ranges::count(before, '\n')) + 1;
        const bool isControl = std::string_view{parser.problem ? parser.problem : ""}.starts_with("control");
        // A zero byte ends a text, so it is not taken for a character.
        if (!isControl || parser.problem_value == 0) throw DataError(path, line, "this is not UTF-8 text");
        throw DataError(path, line,
                        fmt::format("the control character U+{:04X} cannot stand in a YAML file",
                                    static_cast<unsigned>(parser.problem_value)));
    }

    std::string_view text;
    yaml_parser_t parser{};
    yaml_event_t event{};
};

}  // namespace

/// Builds the tree straight from the parser's events. A long story has hundreds of thousands of values, so each is
/// made where it waits for its list or map to close, and moved only once, into that list or map.
class DataNodeBuilder final {
public:
    explicit DataNodeBuilder(std::string path) : path(std::make_shared<const std::string>(std::move(path))) {
        root.path = this->path;
    }

    DataNode Build(std::string_view yaml) {
        YamlParser parser{yaml};
        while (true) {
            const yaml_event_t* event = parser.Next();
            if (!event) parser.Fail(*path);
            const int line = LineOf(event->start_mark);
            switch (event->type) {
                case YAML_STREAM_END_EVENT: return std::move(root);
                case YAML_DOCUMENT_START_EVENT:
                    if (std::exchange(started, true)) Fail(line, "a file holds only one document");
                    break;
                // An alias can make a small file huge, and would give two commands one item id.
                case YAML_ALIAS_EVENT:
                    Fail(line, "aliases (*name) are not supported; a text that starts with * needs quotes");
                case YAML_SCALAR_EVENT: OnScalar(event->data.scalar, line); break;
                case YAML_SEQUENCE_START_EVENT: Open(DataNode::Kind::List, line); break;
                case YAML_MAPPING_START_EVENT: Open(DataNode::Kind::Map, line); break;
                case YAML_SEQUENCE_END_EVENT:
                case YAML_MAPPING_END_EVENT: Close(); break;
                default: break;
            }
        }
    }

private:
    static constexpr std::size_t MaxDepth = 64;

    /// Up to this many keys, a look along a map is quicker than a set.
    static constexpr std::size_t KeysWithoutSet = 16;

    /// Where a value is: the root, or a place on one of the two stacks below.
    struct Place {
        enum class Stack { Root, Items, Entries } stack = Stack::Root;
        std::size_t index = 0;
    };

    /// A list or map whose values are still being read. They wait on their stack, innermost last.
    struct OpenNode {
        Place place;
        std::size_t first = 0;                      // of its values on their stack
        std::unordered_set<std::string> keys = {};  // from `KeysWithoutSet` keys on
        bool awaitsValue = false;
        bool isList = false;
    };

    [[noreturn]] void Fail(int line, std::string_view problem) const { throw DataError(*path, line, problem); }

    void OnScalar(const decltype(yaml_event_t::data.scalar)& scalar, int line) {
        std::string_view text{reinterpret_cast<const char*>(scalar.value), scalar.length};
        // Tags are passed over, but a tagged value is a text even when it is empty.
        const bool isNull = scalar.style == YAML_PLAIN_SCALAR_STYLE && !scalar.tag && IsNullWord(text);
        std::string restored;
        if (text.find(QuestionMarkStandIn) != std::string_view::npos) {
            restored = ReplaceAll(text, QuestionMarkStandIn, "?");
            text = restored;
        }

        if (!open.empty() && !open.back().isList && !open.back().awaitsValue) return AddKey(isNull, text, line);
        DataNode& node = At(NewValue(line));
        if (isNull) return;
        node.line = line;
        node.kind = DataNode::Kind::Scalar;
        node.content.emplace<std::string>(text);
    }

    void AddKey(bool isNull, std::string_view key, int line) {
        OpenNode& map = open.back();
        if (isNull) Fail(line, "expected a name before the colon");
        if (IsGiven(map, key)) Fail(line, fmt::format("\"{}\" is given twice", key));
        entries.push_back({std::string{key}, line, {}});
        map.awaitsValue = true;
    }

    /// Makes a null in the place of the next value.
    Place NewValue(int line) {
        Place place;
        if (!open.empty()) {
            OpenNode& parent = open.back();
            if (parent.isList) {
                place = {Place::Stack::Items, items.size()};
                items.emplace_back();
            } else {
                place = {Place::Stack::Entries, entries.size() - 1};
                parent.awaitsValue = false;
                line = entries.back().line;  // for a null: the parser marks whatever comes next
            }
        }
        DataNode& node = At(place);
        node.line = line;
        node.path = path;
        return place;
    }

    DataNode& At(Place place) {
        switch (place.stack) {
            case Place::Stack::Items: return items[place.index];
            case Place::Stack::Entries: return entries[place.index].value;
            case Place::Stack::Root: break;
        }
        return root;
    }

    void Open(DataNode::Kind kind, int line) {
        if (open.size() == MaxDepth) Fail(line, "nested too deeply");
        if (!open.empty() && !open.back().isList && !open.back().awaitsValue) {
            Fail(line, "expected a name before the colon");
        }
        const Place place = NewValue(line);
        At(place).line = line;
        At(place).kind = kind;
        const bool isList = kind == DataNode::Kind::List;
        open.push_back({.place = place, .first = isList ? items.size() : entries.size(), .isList = isList});
    }

    void Close() {
        const OpenNode& closing = open.back();
        if (closing.isList) {
            At(closing.place).content = TakeFrom(items, closing.first);
        } else {
            At(closing.place).content = TakeFrom(entries, closing.first);
        }
        open.pop_back();
    }

    template <class Value>
    static std::vector<Value> TakeFrom(std::vector<Value>& stack, std::size_t first) {
        const auto begin = stack.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<Value> values{std::make_move_iterator(begin), std::make_move_iterator(stack.end())};
        stack.erase(begin, stack.end());
        return values;
    }

    /// Notes the key as given.
    bool IsGiven(OpenNode& map, std::string_view key) {
        const auto given = std::span{entries}.subspan(map.first);
        if (given.size() < KeysWithoutSet) return std::ranges::find(given, key, &DataNode::Entry::key) != given.end();
        if (map.keys.empty()) {
            for (const auto& entry : given) map.keys.insert(entry.key);
        }
        return !map.keys.emplace(key).second;
    }

    std::shared_ptr<const std::string> path;
    std::vector<OpenNode> open;
    std::vector<DataNode> items;
    std::vector<DataNode::Entry> entries;
    DataNode root;
    bool started = false;
};

DataError::DataError(std::string_view path, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", path, line, problem)) {}

DataNode DataNode::Parse(std::string_view yaml, std::string path) {
    DataNodeBuilder builder{std::move(path)};
    if (yaml.find('?') == std::string_view::npos) return builder.Build(yaml);
    return builder.Build(ReplaceAll(yaml, "?", QuestionMarkStandIn));
}

template <class Held>
const Held& DataNode::Get() const {
    static const Held none;
    const Held* held = std::get_if<Held>(&content);
    return held ? *held : none;
}

const std::string& DataNode::AsString() const {
    Expect(Kind::Scalar, "a text");
    return Get<std::string>();
}

const std::vector<DataNode>& DataNode::AsList() const {
    Expect(Kind::List, "a list");
    return Get<std::vector<DataNode>>();
}

const std::vector<DataNode::Entry>& DataNode::AsMap() const {
    Expect(Kind::Map, "named fields");
    return Get<std::vector<Entry>>();
}

bool DataNode::AsBool() const {
    const std::string& text = Get<std::string>();
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    FailExpecting("true or false");
}

int DataNode::AsInt() const {
    if (const auto number = ParseNumber<int>(Get<std::string>())) return *number;
    FailExpecting("a whole number");
}

float DataNode::AsFloat() const {
    const auto number = ParseNumber<float>(Get<std::string>());
    if (number && std::isfinite(*number)) return *number;
    FailExpecting("a number");
}

const DataNode* DataNode::Find(std::string_view key) const {
    const auto& map = AsMap();
    const auto entry = std::ranges::find(map, key, &Entry::key);
    return entry == map.end() ? nullptr : &entry->value;
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(Path(), line, problem);
}

void DataNode::Expect(Kind wanted, std::string_view description) const {
    if (kind != wanted && kind != Kind::Null) FailExpecting(description);
}

void DataNode::FailExpecting(std::string_view description) const {
    const std::string found = IsScalar() ? fmt::format("\"{}\"", Get<std::string>())
                              : IsList() ? "a list"
                              : IsMap()  ? "named fields"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", description, found));
}

void RequireUtf8(std::string_view text, std::string_view path) {
    const std::string_view good = text.substr(0, std::min(ValidUtf8Prefix(text), text.find('\0')));
    if (good.size() == text.size()) return;
    throw DataError(path, static_cast<int>(std::ranges::count(good, '\n')) + 1, "this is not UTF-8 text");
}

}  // namespace engine
