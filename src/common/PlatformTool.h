#pragma once

namespace common {

/// The kind of device that a build is made for.
enum class EPlatform { PC_Windows = 0, Mobile_Android = 5, Mobile_IOS = 10 };

namespace PlatformTool {

/// The platform of this build. Each program defines it in a source file of its own.
EPlatform NowPlatform();

inline bool IsDesktop() {
    return NowPlatform() == EPlatform::PC_Windows;
}
inline bool IsAndroid() {
    return NowPlatform() == EPlatform::Mobile_Android;
}
inline bool IsPhone() {
    return IsAndroid() || NowPlatform() == EPlatform::Mobile_IOS;
}

/// Screen pixels per layout pixel: the screen's DPI over 96, read afresh at each call.
float NowDPIScale();

}  // namespace PlatformTool
}  // namespace common
