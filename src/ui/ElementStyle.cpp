// An element's inline styles, and the geometry that results from them.

#include <QQmlProperty>
#include <algorithm>

#include "ui/Element.h"
#include "ui/qt/Convert.h"
#include "ui/qt/Surface.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

// The table is indexed by the numeric value of Side, so its order must stay Left, Top, Right,
// Bottom: Side::Right is 2 and gives "anchors.rightMargin".
const char* MarginProperty(Side side) {
    constexpr const char* names[] = {"anchors.leftMargin", "anchors.topMargin", "anchors.rightMargin",
                                     "anchors.bottomMargin"};
    return names[static_cast<size_t>(side)];
}

/// Sets one of the lengths that follow the parent, which takes `property` over from the layout.
void SetLength(Box& box, const char* property, Box::Placement& placement, std::optional<Length>& slot, Length value) {
    // An empty slot never equals a length, so the first call goes on even for 0 pixels. Later
    // calls with the same value and unit stop here, without placing the box again.
    if (slot == value) return;
    // The slot is empty only until a style first sets this length, so the property is taken from
    // the layout once and not on every change.
    if (!slot) Unbind(box, property);
    // `slot` points into `placement`, which is the caller's own copy, so it has to be filled
    // before that copy is handed back to the box.
    slot = value;
    box.SetPlacement(placement);
}

/// The item behind `element`, once its geometry is up to date.
const Box* LaidOut(const Element& element) {
    // An empty element skips the layout, and so needs no current surface.
    if (element) Surface::Current()->LayOutNow();
    return element.Native();
}

}  // namespace

void Element::SetDisplayed(bool displayed) const {
    if (*this) Native()->SetDisplayed(displayed);
}

bool Element::Displayed() const {
    return *this && Native()->Displayed();
}

void Element::SetVisible(bool visible) const {
    // The flag is stored the other way round: SetVisible(false) writes true to "concealed".
    Override(Native(), "concealed", !visible);
}

bool Element::Visible() const {
    return *this && !Native()->Concealed();
}

bool Element::IsShown() const {
    // Concealment is a flag apart from Qt's own visibility, so isVisible() alone would miss a
    // concealed ancestor. Both have to agree along the lineage.
    return *this && Native()->isVisible() && std::ranges::all_of(Lineage(Native()), &Element::Visible);
}

void Element::SetEnabled(bool enabled) const {
    Override(Native(), "enabled", enabled);
}

bool Element::Enabled() const {
    // Qt answers with the effective state, so an element enabled by its own style still reads as
    // disabled inside a disabled parent.
    return *this && Native()->isEnabled();
}

void Element::SetPickable(bool pickable) const {
    Override(Native(), "pickable", pickable);
}

void Element::SetWidth(Length width) const {
    if (!*this) return;
    Box::Placement placement = Native()->GetPlacement();
    SetLength(*Native(), "width", placement, placement.width, width);
}

Length Element::Width() const {
    // A styled width comes back in the unit it was set in, so Percent(50) stays 50 percent.
    // Without one, this is the item's present width in pixels, read without a layout;
    // ResolvedWidth does the layout first.
    return *this ? Native()->GetPlacement().width.value_or(Read<float>(Native(), "width")) : Length{};
}

void Element::SetHeight(Length height) const {
    if (!*this) return;
    Box::Placement placement = Native()->GetPlacement();
    SetLength(*Native(), "height", placement, placement.height, height);
}

Length Element::Height() const {
    return *this ? Native()->GetPlacement().height.value_or(Read<float>(Native(), "height")) : Length{};
}

void Element::SetMaxWidth(float width) const {
    Override(Native(), "maxWidth", width);
    // The limit does not pass through SetLength, so the box is placed again here, after the new
    // value has been written.
    if (*this) Native()->Place();
}

float Element::MaxWidth() const {
    return Read<float>(Native(), "maxWidth");
}

void Element::SetMaxHeight(float height) const {
    Override(Native(), "maxHeight", height);
    if (*this) Native()->Place();
}

float Element::MaxHeight() const {
    return Read<float>(Native(), "maxHeight");
}

void Element::SetOffset(Side side, Length distance) const {
    if (!*this) return;
    Box::Placement placement = Native()->GetPlacement();
    // Opposite sides have slots of their own but share one coordinate: Left and Right both take
    // over "x", Top and Bottom "y".
    const char* axis = side == Side::Left || side == Side::Right ? "x" : "y";
    SetLength(*Native(), axis, placement, placement.offsets[static_cast<size_t>(side)], distance);
}

Length Element::Offset(Side side) const {
    const Box* native = Native();
    // An item without a parent has nothing to measure from and answers 0 pixels, whatever offset
    // was set.
    if (!native || !native->parentItem()) return {};
    const QSizeF room = native->parentItem()->size() - native->size();
    // In the order of Side. In a parent 200 wide, an item 50 wide at x 30 leaves a room of 150, so
    // its right offset is 150 - 30 = 120.
    const qreal laidOut[] = {native->x(), native->y(), room.width() - native->x(), room.height() - native->y()};
    const auto index = static_cast<size_t>(side);
    // An offset that was set wins and keeps its unit; the measured distance becomes a length in
    // pixels.
    return native->GetPlacement().offsets[index].value_or(static_cast<float>(laidOut[index]));
}

void Element::SetMargin(Side side, float margin) const {
    Override(Native(), MarginProperty(side), margin);
}

float Element::Margin(Side side) const {
    // The name has a dot in it, for a property within a group. QQmlProperty follows such a path,
    // which a plain QObject::property() would not.
    return *this ? QQmlProperty::read(Native(), QLatin1String{MarginProperty(side)}).toFloat() : 0;
}

void Element::SetBorderWidth(Side side, float width) const {
    if (!*this) return;
    // One property stands for all four sides. It is released before a single side is written, so
    // that its binding cannot write over that side later.
    Unbind(*Native(), "borderWidth");
    Native()->SetBorderWidth(side, width);
}

float Element::BorderWidth(Side side) const {
    return *this ? static_cast<float>(Native()->BorderWidth(side)) : 0;
}

void Element::SetRadius(Corner corner, float radius) const {
    if (!*this) return;
    // As with the border, the shared property is released before one corner gets a radius of its
    // own.
    Unbind(*Native(), "radius");
    Native()->SetRadius(corner, radius);
}

float Element::Radius(Corner corner) const {
    return *this ? static_cast<float>(Native()->Radius(corner)) : 0;
}

void Element::SetOpacity(float opacity) const {
    Override(Native(), "opacity", opacity);
}

float Element::Opacity() const {
    return Read<float>(Native(), "opacity");
}

void Element::SetRotation(float degrees) const {
    Override(Native(), "rotation", degrees);
}

float Element::Rotation() const {
    return Read<float>(Native(), "rotation");
}

void Element::SetFontSize(float size) const {
    Override(Native(), "fontSize", size);
}

float Element::FontSize() const {
    return Read<float>(Native(), "fontSize");
}

void Element::SetTextColor(engine::Color color) const {
    Override(Native(), "textColor", ToQt(color));
}

engine::Color Element::TextColor() const {
    return FromQt(Read<QColor>(Native(), "textColor"));
}

void Element::SetBackgroundColor(engine::Color color) const {
    Override(Native(), "color", ToQt(color));
}

engine::Color Element::BackgroundColor() const {
    return FromQt(Read<QColor>(Native(), "color"));
}

void Element::SetBackgroundImage(SpritePtr picture) const {
    if (*this) Native()->SetPicture(std::move(picture));
}

SpritePtr Element::BackgroundImage() const {
    return *this ? Native()->Picture() : nullptr;
}

void Element::SetTint(engine::Color tint) const {
    Override(Native(), "tint", ToQt(tint));
}

engine::Color Element::Tint() const {
    return FromQt(Read<QColor>(Native(), "tint"));
}

float Element::ResolvedWidth() const {
    // The layout runs before the read, so a width given in percent is answered here in the pixels
    // it came to.
    return Read<float>(LaidOut(*this), "width");
}

float Element::ResolvedHeight() const {
    return Read<float>(LaidOut(*this), "height");
}

Rect Element::WorldRect() const {
    const Box* native = LaidOut(*this);
    if (!native) return {};
    // While nothing in the lineage is concealed, Qt's own mapping is used, which takes in any
    // scale and rotation on the way to the scene.
    if (std::ranges::all_of(Lineage(Native()), &Element::Visible)) {
        return FromQt(native->mapRectToScene(native->boundingRect()));
    }

    // What is concealed is shrunk to nothing for drawing, but still has its place.
    QPointF corner;
    // Adds up positions only, which leaves out the shrinking along with every other transform: an
    // item at (10, 5) in a parent at (100, 50) below a root at (0, 0) gets the corner (110, 55).
    for (const QQuickItem* item = native; item; item = item->parentItem()) corner += item->position();
    return FromQt(QRectF{corner, native->size()});
}

}  // namespace ui
