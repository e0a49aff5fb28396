#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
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

/// Reads a text front to back, straight into the record it holds: no tree of the text is built on the way. An unknown
/// key is skipped; a missing one, or a null, keeps its default; of two equal keys, the later one counts.
class JsonReader {
public:
    /// Throws `JsonError`, as does all that reads.
    static void Parse(std::string json, const std::function<void(const JsonReader&)>& readRoot);

    /// What a record's field list is handed while one member of the text is read: the field of that member's key
    /// reads its value, and the others are passed over.
    class Member {
    public:
        template <class T>
        void operator()(std::string_view key, T& value) {
            if (taken || key != name) return;
            taken = true;
            JsonReader{reader.scanner, key}.Read(value);
        }

    private:
        friend class JsonReader;
        Member(const JsonReader& reader, std::string_view name) : reader(reader), name(name) {}

        const JsonReader& reader;
        std::string_view name;
        bool taken = false;
    };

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
        values.clear();
        BeginList();
        for (bool first = true; NextItem(first); first = false) {
            if constexpr (std::is_same_v<T, bool>) {  // whose items are no objects to read into
                bool value = false;
                Read(value);
                values.push_back(value);
            } else {
                Read(values.emplace_back());
            }
        }
    }

    template <class T>
    void Read(std::shared_ptr<T>& record) const {
        record = std::make_shared<T>();
        Read(*record);
    }

    template <class Record>
    requires requires(Record& record, Member& field) { record.Fields(field); }
    void Read(Record& record) const {
        BeginObject();
        for (bool first = true; const std::optional<std::string_view> name = NextKey(first); first = false) {
            if (SkipNull()) continue;
            Member member{*this, *name};
            record.Fields(member);
            if (!member.taken) SkipValue();
        }
    }

private:
    class Scanner;  // the text and the place in it, which stay out of this header

    JsonReader(Scanner& scanner, std::string_view key) : scanner(scanner), key(key) {}

    void BeginObject() const;
    /// The key of the object's next member, with its colon passed; none at the object's end.
    std::optional<std::string_view> NextKey(bool first) const;
    void BeginList() const;
    /// Whether the list has another item; the comma before it is passed.
    bool NextItem(bool first) const;
    /// Passes a null, if one comes next.
    bool SkipNull() const;
    void SkipValue() const;
    /// Unless it `holds`, the value that comes next is not what the field is.
    void Expect(bool holds, std::string_view description) const;
    [[noreturn]] void Mismatch(std::string_view description) const;

    Scanner& scanner;
    std::string_view key;  // of the field read, for errors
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
