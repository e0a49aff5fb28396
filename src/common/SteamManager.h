#pragma once

#include "engine/Component.h"

namespace common {

/// The place of the desktop store's service, to which no build connects.
class SteamManager final : public engine::Component {
public:
    static constexpr bool Initialized() { return false; }
};

}  // namespace common
