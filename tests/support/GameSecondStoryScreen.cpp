#include "support/GameScreen.h"

namespace support {

const GameScreen& SecondStoryScreen() {
    static const GameScreen screen;
    return screen;
}

}  // namespace support
