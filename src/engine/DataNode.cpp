#include "engine/DataNode.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "engine/Text.h"

namespace engine {
namespace {

/// The parser refuses `{text: Who is it?}`, which is good YAML and common in a chat. So it is shown a code point that
/// Unicode keeps free for such uses in place of every question mark.
constexpr std::string_view QuestionMarkStandIn = "\uFDD0";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

/// Builds the tree straight from the parser's events.
class DataNodeBuilder final : public YAML::EventHandler {
public:
    explicit DataNodeBuilder(std::string path) : path(std::make_shared<const std::string>(std::move(path))) {
        root.path = this->path;
    }

    DataNode TakeRoot() { return std::move(root); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(started, true)) Make(DataNode::Kind::Null, mark).Fail("a file holds only one document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Make(DataNode::Kind::Null, mark)); }

    // An alias can make a small file huge, and would give two commands one item id.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        Make(DataNode::Kind::Null, mark)
            .Fail("aliases (*name) are not supported; a text that starts with * needs quotes");
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        DataNode node = Make(DataNode::Kind::Scalar, mark);
        if (!IsValidUtf8(text)) node.Fail("an escape in this text is not a character");
        node.text = ReplaceAll(text, QuestionMarkStandIn, "?");
        Add(std::move(node));
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(Make(DataNode::Kind::List, mark));
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Make(DataNode::Kind::Map, mark));
    }
    void OnMapEnd() override { Close(); }

private:
    static constexpr std::size_t MaxDepth = 64;

    struct OpenNode {
        DataNode node;
        std::unordered_set<std::string> keys = {};
        bool awaitsValue = false;
    };

    DataNode Make(DataNode::Kind kind, const YAML::Mark& mark) const {
        DataNode node;
        node.kind = kind;
        node.line = mark.line + 1;
        node.path = path;
        return node;
    }

    void Open(DataNode node) {
        if (open.size() == MaxDepth) node.Fail("nested too deeply");
        open.push_back({std::move(node)});
    }

    void Close() {
        DataNode node = std::move(open.back().node);
        open.pop_back();
        Add(std::move(node));
    }

    void Add(DataNode node) {
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.IsList()) {
            open.back().node.items.push_back(std::move(node));
        } else {
            AddToMap(open.back(), std::move(node));
        }
    }

    static void AddToMap(OpenNode& map, DataNode node) {
        if (map.awaitsValue) {
            DataNode::Entry& entry = map.node.entries.back();
            if (node.IsNull()) node.line = entry.line;  // the parser marks whatever comes next
            entry.value = std::move(node);
        } else {
            if (!node.IsScalar()) node.Fail("expected a name before the colon");
            if (!map.keys.insert(node.text).second) node.Fail(fmt::format("\"{}\" is given twice", node.text));
            map.node.entries.push_back({std::move(node.text), node.line, {}});
        }
        map.awaitsValue = !map.awaitsValue;
    }

    std::shared_ptr<const std::string> path;
    std::vector<OpenNode> open;
    DataNode root;
    bool started = false;
};

DataError::DataError(std::string_view path, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", path, line, problem)) {}

DataNode DataNode::Parse(std::string_view yaml, std::string path) {
    RequireUtf8(yaml, path);

    std::istringstream stream{ReplaceAll(yaml, "?", QuestionMarkStandIn)};
    DataNodeBuilder builder{path};
    try {
        for (YAML::Parser parser{stream}; parser.HandleNextDocument(builder);) continue;
    } catch (const YAML::Exception& error) {
        throw DataError(path, std::max(error.mark.line, 0) + 1, ToUtf8(ToUtf16(error.msg)));
    }
    return builder.TakeRoot();
}

const std::string& DataNode::AsString() const {
    Expect(Kind::Scalar, "a text");
    return text;
}

const std::vector<DataNode>& DataNode::AsList() const {
    Expect(Kind::List, "a list");
    return items;
}

const std::vector<DataNode::Entry>& DataNode::AsMap() const {
    Expect(Kind::Map, "named fields");
    return entries;
}

bool DataNode::AsBool() const {
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    FailExpecting("true or false");
}

int DataNode::AsInt() const {
    if (const auto number = ParseNumber<int>(text)) return *number;
    FailExpecting("a whole number");
}

float DataNode::AsFloat() const {
    if (const auto number = ParseNumber<float>(text); number && std::isfinite(*number)) return *number;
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
    const std::string found = IsScalar() ? fmt::format("\"{}\"", text)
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
