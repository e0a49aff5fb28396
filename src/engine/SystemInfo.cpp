/*
 * Fills in processor, memory and system name from Linux sources, leaving the defaults for text
 * that can't be read.
 */
#include "engine/SystemInfo.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace engine {

SystemInfo::SystemInfo()
    : processorCount(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN))),
      systemMemoryMegabytes(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1 << 20))) {
    if (utsname system{}; uname(&system) == 0) {
        operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    }

    std::ifstream processors{"/proc/cpuinfo"};
    for (std::string line; std::getline(processors, line);) {
        const auto colon = line.find(": ");
        // In "model name : X" the text after the colon and space is kept, and the first processor
        // listed stands for them all.
        if (!line.starts_with("model name") || colon == std::string::npos) continue;
        processorType = line.substr(colon + 2);
        break;
    }
}

}  // namespace engine
