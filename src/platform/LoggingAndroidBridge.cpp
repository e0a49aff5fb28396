#include "platform/LoggingAndroidBridge.h"

#include "engine/Log.h"

namespace platform {

AndroidHandle LoggingAndroidBridge::CurrentActivity() {
    return MakeHandle("android.app.Activity");
}

std::string LoggingAndroidBridge::PackageName(const AndroidHandle& activity) {
    Call(activity, "getPackageName", {});
    return "com.norvik.ozira";
}

AndroidHandle LoggingAndroidBridge::FindClass(const std::string& className) {
    return MakeHandle(className);
}

AndroidHandle LoggingAndroidBridge::NewObject(const std::string& className, const AndroidArguments& arguments) {
    Report(className + ".<init>", arguments);
    return MakeHandle(className);
}

AndroidHandle LoggingAndroidBridge::Call(const AndroidHandle& target, const std::string& method,
                                         const AndroidArguments& arguments) {
    if (!target) throw AndroidError("no object to call " + method + " on");
    Report(target->className + "." + method, arguments);
    return MakeHandle("java.lang.Object");
}

void LoggingAndroidBridge::Report(const std::string& call, const AndroidArguments&) {
    // The arguments stay out of the log: some are a store's keys.
    engine::Log("Android: {}", call);
}

AndroidHandle LoggingAndroidBridge::MakeHandle(const std::string& className) {
    return std::make_shared<const AndroidObject>(AndroidObject{className});
}

}  // namespace platform
