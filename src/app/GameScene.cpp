#include "app/Scenes.h"

namespace app {

engine::SceneDefinition GameScene() {
    return {[](engine::Application&) {}};
}

}  // namespace app
