#pragma once

#include <map>
#include <variant>

#include "engine/Color.h"
#include "engine/Component.h"
#include "ui/canvas/Geometry.h"
#include "ui/canvas/Shader.h"

namespace ui::canvas {

/// A shader and the values of its properties, by name.
struct Material {
    std::shared_ptr<const Shader> shader;
    std::map<std::string, std::variant<int, float, engine::Color>> properties = {};
    /// How far each texture is shifted, in texture widths and heights.
    std::map<std::string, Vector2> textureOffsets = {};
};

/// Gives an object that is no canvas graphic, such as a piece of scenery, its material.
class MeshRenderer final : public engine::Component {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

}  // namespace ui::canvas
