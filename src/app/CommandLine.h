#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// The command line cannot be followed. The text is for the person who typed it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A program's arguments, from which it takes the options that it knows.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv) : rest(argv + 1, argv + argc) {}

    bool TakeFlag(std::string_view name);
    /// The value of "--name VALUE" or "--name=VALUE"; of several, the last.
    std::optional<std::string> TakeValue(std::string_view name);
    /// The same, for a value that has to be one of `choices`.
    std::optional<std::string> TakeChoice(std::string_view name, const std::vector<std::string>& choices);
    /// Throws if anything has not been taken.
    void Finish() const;

private:
    std::vector<std::string> rest;
};

}  // namespace app
