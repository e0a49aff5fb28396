/*
 * Each frame adds the elapsed time times the speed to one running offset and writes it to both
 * textures of the material that was fetched at the start.
 */
#include "common/Effect_car.h"

#include "engine/Scheduler.h"

namespace common {

using ui::canvas::Vector2;

void Effect_car::OnStart() {
    const engine::Handle<ui::canvas::MeshRenderer> renderer = carliu->Find<ui::canvas::MeshRenderer>();
    carcaizhi = renderer->material;
}

void Effect_car::OnUpdate() {
    if (!carcaizhi) return;
    offset += engine::DeltaSeconds() * Speed;
    carcaizhi->textureOffsets["_BaseMap"] = xy == XY::Y ? Vector2{0, offset} : Vector2{offset, 0};
    carcaizhi->textureOffsets["_EmissionMap"] = {offset, 0};
}

}  // namespace common
