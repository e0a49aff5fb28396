#include "story/managers/RadioTuning.h"

#include <cmath>

#include "story/managers/Fraction.h"

namespace story {

RadioTuning RadioTuning::Near(float pinPos, float quality, float fadeDistance, std::string musicId) {
    const float distance = (1 - quality) * fadeDistance;
    return {pinPos <= 0.5f ? pinPos + distance : pinPos - distance, fadeDistance, std::move(musicId)};
}

float RadioTuning::QualityAt(float pinPos) const {
    if (fadeDistance == 0) return pinPos == finalPos ? 1 : 0;
    return AsFraction(1 - std::abs(pinPos - finalPos) / fadeDistance);
}

}  // namespace story
