#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ui::canvas {

/// A program from `shaders/`, as the build compiled it for Qt's renderers.
struct Shader {
    /// By its path in that folder, without extension. A missing one is a logged error, and null.
    static std::shared_ptr<const Shader> Find(std::string_view name);

    std::string name;
    std::string vertexStage;
    std::string fragmentStage;
};

}  // namespace ui::canvas
