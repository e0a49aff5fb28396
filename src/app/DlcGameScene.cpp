#include "app/Scenes.h"

namespace app {

engine::SceneDefinition DlcGameScene() {
    return {[](engine::Application&) {}};
}

}  // namespace app
