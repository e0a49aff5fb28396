/*
 * Places a station on the dial so that it is heard at a chosen quality under the pin, and works
 * out its quality elsewhere.
 */
#include "story/managers/RadioTuning.h"

#include <cmath>
#include <limits>

#include "story/managers/Fraction.h"

namespace story {

RadioTuning RadioTuning::Near(float pinPos, float quality, float fadeDistance, std::string musicId) {
    // With the pin at 0.25, a quality of 0.5 and a fade of 0.5, the distance is 0.25 and the
    // station lands at 0.5.
    const float distance = (1 - quality) * fadeDistance;
    float finalPos = pinPos <= 0.5f ? pinPos + distance : pinPos - distance;
    // Only absurd values overflow; the save could not hold the infinity.
    if (!std::isfinite(finalPos)) finalPos = std::copysign(std::numeric_limits<float>::max(), finalPos);
    return {finalPos, fadeDistance, std::move(musicId)};
}

float RadioTuning::QualityAt(float pinPos) const {
    // Avoids dividing by zero: without a fade, only the exact position is heard.
    if (fadeDistance == 0) return pinPos == finalPos ? 1 : 0;
    return AsFraction(1 - std::abs(pinPos - finalPos) / fadeDistance);
}

}  // namespace story
