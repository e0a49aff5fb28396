/*
 * Works out the typing waits, per bubble and for a whole message.
 */
#include "common/commands/Messages.h"

#include <cmath>

#include "common/DesignerFormula.h"
#include "engine/Text.h"

namespace common {

float TypingPace::WaitBefore(std::string_view bubble) const {
    return autoWaitTime ? DesignerFormula::GetMessageTypeWait(engine::Utf16Length(bubble)) : waitSeconds;
}

TimeSpan TypingPace::TimeConsumed(std::span<const std::string> bubbles) const {
    float seconds = 0;
    for (const std::string& bubble : bubbles) seconds += WaitBefore(bubble);
    // Rounded once, after the sum: three waits of 0.5 s give 1.5 and thus 2 s.
    return TimeSpan::FromSeconds(std::nearbyint(seconds));
}

}  // namespace common
