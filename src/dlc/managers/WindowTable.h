#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace dlc {

/// Something per chat window, by window key, in the order in which the windows came. That is the order of the save,
/// and so of the character list. A reference to an entry stays good when others are added.
template <class T>
class WindowTable {
public:
    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    const T* Find(std::string_view key) const {
        for (const auto& [eachKey, value] : entries) {
            if (eachKey == key) return &value;
        }
        return nullptr;
    }

    /// Adds a default entry for a new key.
    T& operator[](std::string_view key) {
        T* known = Find(key);
        return known ? *known : entries.emplace_back(key, T{}).second;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::deque<std::pair<const std::string, T>> entries;
};

}  // namespace dlc
