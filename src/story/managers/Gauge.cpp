#include "story/managers/Gauge.h"

#include <cmath>

#include "story/managers/Fraction.h"
#include "story/screen/MainUI.h"

namespace story {

void Gauge::SetFraction(double newFraction) {
    fraction = AsFraction(newFraction);

    // Far less than a pixel. Without it, a waiting game would repaint its oxygen bar twenty times a second.
    constexpr double Visible = 0.0001;
    const bool isAtAnEnd = fraction == 0 || fraction == 1;
    if (fraction == shownFraction || (!isAtAnEnd && std::abs(fraction - shownFraction) < Visible)) return;

    shownFraction = fraction;
    (*MainUI::instance.*showOnBar)(static_cast<float>(fraction));
}

}  // namespace story
