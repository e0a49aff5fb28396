#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Enum.h"

/// Records as JSON. A record lists its fields once, in file order, for both directions:
///
///     void Fields(auto& field) { field("blockName", blockName); }
///
/// A field is a bool, int, float, text, enumeration (stored as its number), record, or list of those.
/// A `std::shared_ptr` to a record is that record, and a default one when it is null.
namespace engine {

/// The text is not JSON, or holds a value of the wrong type.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonWriter {
public:
    enum class Layout { Indented, OneLine };

    explicit JsonWriter(Layout layout = Layout::Indented) : layout(layout) {}

    std::string TakeText() { return std::move(text); }

    template <class T>
    void operator()(std::string_view key, const T& value) {
        Key(key);
        Write(value);
    }

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(const std::string& value);

    template <Enum E>
    void Write(E value) {
        Write(static_cast<int>(value));
    }

    template <class T>
    void Write(const std::vector<T>& values) {
        Open('[');
        const std::size_t start = text.size();
        std::size_t written = 0;
        for (const T& value : values) {
            Write(value);
            // Room for the rest of a long list, judged by its start, saves copying megabytes as the text grows.
            if (++written == SampleLength)
                text.reserve(start + (text.size() - start) / written * values.size() * 3 / 2);
        }
        Close(']');
    }

    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        record ? Write(*record) : Write(T{});
    }

    template <class Record>
    requires requires(Record& record, JsonWriter& field) { record.Fields(field); }
    void Write(const Record& record) {
        Open('{');
        const_cast<Record&>(record).Fields(*this);  // the one list serves reading too, so it cannot be const
        Close('}');
    }

private:
    static constexpr std::size_t SampleLength = 100;

    void Key(std::string_view key);
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();
    void AppendQuoted(std::string_view value);

    Layout layout;
    std::string text;
    std::size_t depth = 0;
    bool isFirst = true;
    bool afterKey = false;
};

/// Stands on one value of a parsed text. An unknown key is ignored; a missing one, or a null, keeps its default.
class JsonReader {
public:
    /// Throws `JsonError`, as does all that reads.
    static void Parse(std::string json, const std::function<void(const JsonReader&)>& readRoot);

    template <class T>
    void operator()(std::string_view key, T& value) const {
        if (const JsonReader member = Member(key); member.node) member.Read(value);
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;

    template <Enum E>
    void Read(E& value) const {
        int number = 0;
        Read(number);
        value = static_cast<E>(number);
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        const std::size_t count = ItemCount();
        values.clear();
        values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<T, bool>) {  // whose items are no objects to read into
                bool value = false;
                Item(i).Read(value);
                values.push_back(value);
            } else {
                Item(i).Read(values.emplace_back());
            }
        }
    }

    template <class T>
    void Read(std::shared_ptr<T>& record) const {
        record = std::make_shared<T>();
        Read(*record);
    }

    template <class Record>
    requires requires(Record& record, const JsonReader& field) { record.Fields(field); }
    void Read(Record& record) const {
        ExpectObject();
        record.Fields(*this);
    }

private:
    JsonReader(const void* node, std::string_view key) : node(node), key(key) {}

    JsonReader Member(std::string_view name) const;
    JsonReader Item(std::size_t index) const;
    std::size_t ItemCount() const;
    void ExpectObject() const;
    void Expect(bool holds, std::string_view description) const;

    const void* node;  // the parser's own type, which stays out of this header
    std::string_view key;
};

/// Looks through a record, as its field list names them, for a number that is NaN or infinite.
class NonFiniteFinder {
public:
    /// The key of the first such number; empty when there is none.
    const std::string& Found() const { return found; }

    template <class T>
    void operator()(std::string_view key, const T& value) {
        if (found.empty()) Visit(key, value);
    }

    void Visit(std::string_view key, float value) {
        if (!std::isfinite(value)) found = key;
    }

    template <class T>
    requires std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string> || Enum<T>
    void Visit(std::string_view /*key*/, const T& /*value*/) {}

    template <class T>
    void Visit(std::string_view key, const std::vector<T>& values) {
        for (const T& value : values) {
            if (!found.empty()) return;
            Visit(key, value);
        }
    }

    template <class T>
    void Visit(std::string_view key, const std::shared_ptr<T>& record) {
        if (record) Visit(key, *record);
    }

    template <class Record>
    requires requires(Record& record, NonFiniteFinder& field) { record.Fields(field); }
    void Visit(std::string_view /*key*/, const Record& record) {
        const_cast<Record&>(record).Fields(*this);  // the field list is not const; nothing is changed through it
    }

private:
    std::string found;
};

/// The key of the first number in the record that is NaN or infinite; empty when all are finite. The game never
/// writes such a number, so a file that holds one is damaged.
template <class Record>
std::string NonFiniteKey(const Record& record) {
    NonFiniteFinder finder;
    finder.Visit("", record);
    return finder.Found();
}

/// Infinity and NaN are written as such, and bytes that are not UTF-8 as U+FFFD, so it can always be read back.
template <class Record>
std::string ToJson(const Record& record, JsonWriter::Layout layout = JsonWriter::Layout::Indented) {
    JsonWriter writer{layout};
    writer.Write(record);
    return writer.TakeText();
}

/// Throws `JsonError`.
template <class Record>
Record FromJson(std::string json) {
    Record record{};
    JsonReader::Parse(std::move(json), [&](const JsonReader& root) { root.Read(record); });
    return record;
}

}  // namespace engine
