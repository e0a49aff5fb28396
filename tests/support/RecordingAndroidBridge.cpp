/*
 * Notes calls into the Android side as text and keeps track of the handles given out. The handles
 * are held weakly, so the record does not keep them alive.
 */
#include "support/RecordingAndroidBridge.h"

#include <fmt/format.h>

#include <algorithm>

namespace support {
namespace {

struct Describe {
    std::string operator()(const platform::AndroidHandle& object) const { return object ? object->className : "null"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

int RecordingAndroidBridge::LiveHandles() const {
    return static_cast<int>(std::ranges::count_if(handles, [](const auto& handle) { return !handle.expired(); }));
}

void RecordingAndroidBridge::Report(const std::string& call, const platform::AndroidArguments& arguments) {
    // Every text ends with the empty one, hence the first test. A refused call throws before it is
    // noted, so it is missing from `calls`. With "show" as failingCall, a "show" of whatever class
    // is refused.
    if (!failingCall.empty() && call.ends_with(failingCall)) throw platform::AndroidError(call + " is refused");

    std::vector<std::string> texts;
    for (const auto& argument : arguments) texts.push_back(std::visit(Describe{}, argument));
    calls.push_back(fmt::format("{}({})", call, fmt::join(texts, ", ")));
}

platform::AndroidHandle RecordingAndroidBridge::MakeHandle(const std::string& className) {
    auto handle = LoggingAndroidBridge::MakeHandle(className);
    handles.push_back(handle);
    return handle;
}

}  // namespace support
