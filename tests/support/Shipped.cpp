/*
 * Joins paths onto the folders that SOURCE_DIR and PROGRAM_DIR name.
 */
#include "support/Shipped.h"

namespace support {

engine::Path ShippedResources() {
    return engine::Path{SOURCE_DIR} / "resources";
}

engine::Path BuiltProgram(std::string_view name) {
    return engine::Path{PROGRAM_DIR} / name;
}

}  // namespace support
