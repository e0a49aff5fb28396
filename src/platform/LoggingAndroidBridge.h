#pragma once

#include "platform/AndroidBridge.h"

namespace platform {

/// The bridge of a device that is not Android: every call is logged and succeeds.
class LoggingAndroidBridge : public AndroidBridge {
public:
    AndroidHandle CurrentActivity() override;
    std::string PackageName(const AndroidHandle& activity) override;
    AndroidHandle FindClass(const std::string& className) override;
    AndroidHandle NewObject(const std::string& className, const AndroidArguments& arguments) override;
    AndroidHandle Call(const AndroidHandle& target, const std::string& method,
                       const AndroidArguments& arguments) override;

protected:
    /// Hears of every constructor and method call, as "class.method".
    virtual void Report(const std::string& call, const AndroidArguments& arguments);
    virtual AndroidHandle MakeHandle(const std::string& className);
};

}  // namespace platform
