#pragma once

#include "platform/LoggingAndroidBridge.h"

namespace support {

/// An Android side that keeps the calls made into it, and fails the one that a test names.
class RecordingAndroidBridge final : public platform::LoggingAndroidBridge {
public:
    /// How many of the handles that it gave out have not been released.
    int LiveHandles() const;

    /// Each as "class.method(argument, argument)".
    std::vector<std::string> calls;
    /// A call whose "class.method" ends with this throws; none when it is empty.
    std::string failingCall;

private:
    void Report(const std::string& call, const platform::AndroidArguments& arguments) override;
    platform::AndroidHandle MakeHandle(const std::string& className) override;

    std::vector<std::weak_ptr<const platform::AndroidObject>> handles;
};

}  // namespace support
