/*
 * Takes the known options out of the argument list one by one. Each match is erased from the
 * shared list, so Finish must come last: whatever is left by then is unknown.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Text.h"

namespace app {

bool CommandLine::TakeFlag(std::string_view name) {
    return std::erase(rest, name) > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
    const std::string joined = fmt::format("{}=", name);
    std::optional<std::string> value;
    for (auto argument = rest.begin(); argument != rest.end();) {
        if (argument->starts_with(joined)) {
            value = argument->substr(joined.size());
        } else if (*argument == name) {
            argument = rest.erase(argument);
            // The name is already erased, so this looks at what followed it. "--name --other" has
            // no value, while "--name -5" gives "-5".
            const bool given = argument != rest.end() && !argument->starts_with("--");
            value = given ? *argument : "";
        } else {
            ++argument;
            continue;
        }
        // Catches "--name=" as well, so a returned value is never empty.
        if (value->empty()) throw UsageError(fmt::format("{} needs a value", name));
        argument = rest.erase(argument);
    }
    return value;
}

std::optional<std::string> CommandLine::TakeChoice(std::string_view name, const std::vector<std::string>& choices) {
    auto value = TakeValue(name);
    // An absent option is not checked and comes back as nullopt.
    if (value && std::ranges::find(choices, *value) == choices.end()) {
        throw UsageError(fmt::format("{} is one of {}, not \"{}\"", name, engine::Join(choices, ", "), *value));
    }
    return value;
}

void CommandLine::Finish() const {
    if (!rest.empty()) throw UsageError(fmt::format("unknown option \"{}\"", rest.front()));
}

}  // namespace app
