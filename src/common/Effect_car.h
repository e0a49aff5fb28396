#pragma once

#include "engine/Scene.h"
#include "ui/canvas/Material.h"

namespace common {

enum class XY { X = 0, Y = 1 };

/// Scrolls the textures of an object, so that the lights on a far road seem to be moving traffic.
class Effect_car final : public engine::Component {
public:
    void Fields(auto& field) {
        field("Speed", Speed);
        field("offset", offset);
        field("xy", xy);
    }

    /// The traffic: an object with a mesh renderer.
    engine::Handle<engine::SceneObject> carliu;
    /// In texture widths per second.
    float Speed = 0.9f;
    float offset = 0;
    /// The axis along which the base texture moves. The glow always moves along x.
    XY xy = XY::Y;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// The traffic's material.
    std::shared_ptr<ui::canvas::Material> carcaizhi;
};

}  // namespace common
