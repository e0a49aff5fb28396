#include "app/Scenes.h"

namespace app {

engine::SceneDefinition StartScene() {
    return {[](engine::Application&) {}};
}

}  // namespace app
