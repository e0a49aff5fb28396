#pragma once

namespace story {

class MainUI;

/// A supply from empty to full, and the bar that shows it.
///
/// The bar cannot hold the value itself: a tick uses a few ten-millionths of the oxygen, and rounding that to a bar's
/// length would change the rate by a tenth.
class Gauge {
public:
    using ShowOnBar = void (MainUI::*)(float) const;

    Gauge(double capacity, ShowOnBar showOnBar) : capacity(capacity), showOnBar(showOnBar) {}

    double Fraction() const { return fraction; }
    /// Kept within 0 to 1.
    void SetFraction(double newFraction);

    double Amount() const { return fraction * capacity; }
    void SetAmount(double amount) { SetFraction(amount / capacity); }
    void Add(double amount) { SetFraction(fraction + amount / capacity); }
    double Room() const { return capacity - Amount(); }

private:
    double capacity;
    ShowOnBar showOnBar;
    double fraction = 1;
    double shownFraction = -1;
};

}  // namespace story
