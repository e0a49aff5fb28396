#pragma once

#include "ui/Element.h"

namespace ui {

/// The vertical bar of a scroll view. Its value is how far the view is from the top, in layout pixels.
/// Hiding or disabling the bar does not stop the view from scrolling by other means.
class Scroller : public Element {
public:
    static constexpr Kind kind = Kind::Scroller;
    using Element::Element;

    float Value() const;
    /// Kept within 0 and `HighValue`.
    void SetValue(float value) const;
    float HighValue() const;

    Element Knob() const { return Find("Knob"); }
};

/// A column of elements that scrolls by the wheel, by dragging and by its bar.
class ScrollView : public Element {
public:
    static constexpr Kind kind = Kind::ScrollView;
    using Element::Element;

    Scroller VerticalScroller() const;
    /// Scrolls no further than it takes to bring `child` into view.
    void ScrollTo(const Element& child) const;
    void ScrollToEnd() const;
    bool IsAtEnd() const;
    /// Off where the game turns the wheel into scrolling itself.
    void SetWheelScrolls(bool scrolls) const;
};

}  // namespace ui
