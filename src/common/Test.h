#pragma once

#include "engine/Component.h"

namespace common {

/// A component that does nothing, for trying out a scene.
class Test final : public engine::Component {};

}  // namespace common
