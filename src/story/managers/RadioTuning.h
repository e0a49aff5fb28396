#pragma once

#include <string>

namespace story {

/// The station that the story has put on the radio, and how well it comes in at each position of the pin.
struct RadioTuning {
    /// A station that is heard at `quality` where the pin stands, and is clearest further toward the middle.
    static RadioTuning Near(float pinPos, float quality, float fadeDistance, std::string musicId);

    bool IsTuned() const { return finalPos >= 0; }
    /// The music's share at that position, from 0 to 1. The rest is noise.
    float QualityAt(float pinPos) const;

    /// Where the music is clearest; negative when there is none.
    float finalPos = -1;
    /// How far from there it has faded to nothing.
    float fadeDistance = 0;
    std::string musicId{};
};

}  // namespace story
