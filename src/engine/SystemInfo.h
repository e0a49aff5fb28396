#pragma once

#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// What the game runs on, for the head of a log file. It starts with what the operating system tells; the program
/// adds what only the window knows.
struct SystemInfo {
    SystemInfo();

    std::string processorType = "Unknown";
    int processorCount = 0;
    int systemMemoryMegabytes = 0;
    std::string operatingSystem = "Unknown";
    DeviceType deviceType = DeviceType::Unknown;

    std::string graphicsDeviceVersion = "Unknown";
    std::string graphicsDeviceName = "Unknown";
    int graphicsMemoryMegabytes = 0;
    int maxTextureSize = 0;
    int shaderLevel = 0;

    int screenWidth = 0;
    int screenHeight = 0;
    double refreshRate = 0;
};

}  // namespace engine
