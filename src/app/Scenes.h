#pragma once

#include <optional>

#include "common/Enumerations.h"
#include "engine/Scene.h"

/// Which components make each scene.
namespace app {

/// What the command line sets in place of the scene files. The scenes read it as a service.
struct SceneOverrides {
    std::optional<common::ELanguage> testLanguage;
};

engine::SceneDefinition StartScene();
engine::SceneDefinition GameScene();
engine::SceneDefinition DlcGameScene();

}  // namespace app
