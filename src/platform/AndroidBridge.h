#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// An object or a class on the Android side. It is released with its last handle.
struct AndroidObject {
    std::string className;
};

using AndroidHandle = std::shared_ptr<const AndroidObject>;
using AndroidValue = std::variant<bool, int, std::string, AndroidHandle>;
using AndroidArguments = std::vector<AndroidValue>;

/// What a call raised on the Android side.
class AndroidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls into Android by class and method name, reached through `engine::Service<AndroidBridge>()`.
/// Every operation may throw `AndroidError`.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual AndroidHandle CurrentActivity() = 0;
    virtual std::string PackageName(const AndroidHandle& activity) = 0;

    virtual AndroidHandle FindClass(const std::string& className) = 0;
    virtual AndroidHandle NewObject(const std::string& className, const AndroidArguments& arguments) = 0;

    /// Calls a method of an object, or a static method of a class. Returns the object that it gave, if any.
    virtual AndroidHandle Call(const AndroidHandle& target, const std::string& method,
                               const AndroidArguments& arguments) = 0;
};

}  // namespace platform
