#include "support/GameScreen.h"

namespace support {

const GameScreen& MainStoryScreen() {
    static const GameScreen screen;
    return screen;
}

}  // namespace support
