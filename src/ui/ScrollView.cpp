#include "ui/ScrollView.h"

#include "ui/qt/Surface.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

/// A number of the scroll area, once that is laid out.
float Measure(const Element& area, const char* property) {
    if (Surface* surface = Surface::Current(); surface && area) surface->LayOutNow();
    return Read<float>(area.Native(), property);
}

}  // namespace

float Scroller::Value() const {
    return Measure(Parent(), "offset");
}

void Scroller::SetValue(float value) const {
    const Element area = Parent();
    const double wanted = qBound(0.0f, value, HighValue());
    // Rounding to a float must not keep the view from its very end.
    const double beyond = wanted == HighValue() ? 1 : 0;
    if (area) QMetaObject::invokeMethod(area.Native(), "scrollTo", Q_ARG(double, wanted + beyond));
}

float Scroller::HighValue() const {
    return Measure(Parent(), "highValue");
}

Scroller ScrollView::VerticalScroller() const {
    return Scroller{Read<Box*>(Native(), "scroller")};
}

void ScrollView::ScrollTo(const Element& child) const {
    if (!*this || !child) return;
    const Rect wanted = child.WorldRect();
    const Rect own = WorldRect();
    const float padding = Read<float>(Native(), "verticalPadding");
    const float above = own.y + padding - wanted.y;
    const float below = wanted.y + wanted.height - (own.y + own.height - padding);

    const Scroller scroller = VerticalScroller();
    if (above > 0) {
        scroller.SetValue(scroller.Value() - above);
    } else if (below > 0) {
        scroller.SetValue(scroller.Value() + std::min(below, -above));
    }
}

void ScrollView::ScrollToEnd() const {
    // A list finds its end when it is next laid out, so that a burst of messages costs one layout.
    if (Is(Kind::MessageList)) return Override(Native(), "following", true);
    VerticalScroller().SetValue(VerticalScroller().HighValue());
}

void ScrollView::SetWheelScrolls(bool scrolls) const {
    Override(Native(), "wheelScrolls", scrolls);
}

bool ScrollView::IsAtEnd() const {
    return Measure(*this, "highValue") - Read<float>(Native(), "offset") < 1;
}

}  // namespace ui
