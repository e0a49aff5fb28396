/*
 * Keeps a box's styles, placement and events in step with its Qt item. The setters for its looks
 * store a value and ask for a repaint, and `updatePaintNode` reads the fields later. `Place` turns
 * the stored placement into position and size, and runs again when the parent or the box itself is
 * resized. After `MarkGone`, `Place` and `Raise` do nothing, even if Qt still calls in.
 */
#include "ui/qt/Box.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

#include "ui/qt/Pixels.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

/// Hides an item and its children without touching `visible` or `opacity`, which are styles of their own.
class ShrinkToNothing final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void applyTo(QMatrix4x4* matrix) const override { matrix->scale(0, 0); }
};

/// Shares come to whole pixels, so that a bar which creeps is not repainted until it shows.
qreal Resolve(Length length, qreal whole) {
    // NaN and infinity come to 0. A share of 12.5 in 250 gives 31, not 31.25, while a pixel length
    // keeps its fraction.
    if (!std::isfinite(length.value)) return 0;
    return length.unit == Length::Unit::Pixel ? length.value : std::round(whole * length.value / 100);
}

}  // namespace

Box::Box(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    // These properties write straight to their fields, with no setter that could ask for the
    // repaint, so their change signals do it.
    for (auto changed : {&Box::colorChanged, &Box::borderColorChanged, &Box::pictureFitChanged, &Box::tintChanged}) {
        connect(this, changed, this, &Box::Repaint);
    }
}

Box::~Box() {
    // This goes first, so that whatever the children's deletion sets off raises no event and
    // places nothing.
    MarkGone();
    // They go while they still have the parent that their bindings speak of.
    for (const auto& child : std::as_const(adopted)) {
        if (child && child->parent() == this) delete child;
    }
}

bool Box::Is(Kind wanted) const {
    const auto own = static_cast<Kind>(kind);
    return wanted == own || wanted == Kind::Element || (wanted == Kind::Label && own == Kind::Button) ||
           (wanted == Kind::ScrollView && own == Kind::MessageList);
}

void Box::Own(Box& tree) {
    // Dropping `tree` too keeps it from being listed twice when it is owned again. Trees that were
    // deleted or have moved to another parent go as well.
    adopted.removeIf([&](const QPointer<Box>& known) { return !known || known->parent() != this || known == &tree; });
    adopted.emplaceBack(&tree);
    tree.setParent(this);
}

Box::Events& Box::EventsToSubscribe() {
    if (!events) {
        events = std::make_unique<Events>();
        connect(this, &Box::clicked, this, [this] { Raise(&Events::clicked); });
        connect(this, &Box::valueEdited, this, [this] {
            if (!quiet) Raise(&Events::valueEdited);
        });
        connect(this, &Box::focusMoved, this, [this](bool in) { Raise(in ? &Events::focusIn : &Events::focusOut); });
    }
    return *events;
}

void Box::SetPlacement(const Placement& value) {
    placement = value;
    // A box that was never placed watches no parent. `geometryChange` and `itemChange` check
    // `parentWatch[0]` before they place it again.
    if (!parentWatch[0]) FollowParent();
    Place();
}

void Box::FollowParent() {
    for (const auto& watch : parentWatch) disconnect(watch);
    if (!parentItem()) return;
    parentWatch = {connect(parentItem(), &QQuickItem::widthChanged, this, &Box::Place),
                   connect(parentItem(), &QQuickItem::heightChanged, this, &Box::Place)};
}

void Box::Place() {
    if (!parentItem() || IsGone()) return;
    const QSizeF room = parentItem()->size();
    // The size is set first because right and bottom offsets depend on it: in a room 200 wide, a
    // width of 50 and a right offset of 10 pixels give an x of 140.
    if (placement.width) setWidth(std::min(Resolve(*placement.width, room.width()), maxWidth));
    if (placement.height) setHeight(std::min(Resolve(*placement.height, room.height()), maxHeight));

    const auto [left, top, right, bottom] = placement.offsets;
    // Left wins over right, and top over bottom. With neither of a pair set, that coordinate stays
    // as it is.
    if (left) {
        setX(Resolve(*left, room.width()));
    } else if (right) {
        setX(room.width() - width() - Resolve(*right, room.width()));
    }
    if (top) {
        setY(Resolve(*top, room.height()));
    } else if (bottom) {
        setY(room.height() - height() - Resolve(*bottom, room.height()));
    }
}

void Box::SetBorderWidth(Side side, qreal width) {
    borderWidths[static_cast<size_t>(side)] = width;
    Repaint();
    Q_EMIT borderWidthChanged();
}

void Box::SetEveryBorderWidth(qreal width) {
    if (width == AnyBorderWidth()) return;
    borderWidths.fill(width);
    Repaint();
    Q_EMIT borderWidthChanged();
}

void Box::SetRadius(Corner corner, qreal radius) {
    radii[static_cast<size_t>(corner)] = radius;
    Repaint();
    Q_EMIT radiusChanged();
}

void Box::SetEveryRadius(qreal radius) {
    if (radius == AnyRadius()) return;
    radii.fill(radius);
    Repaint();
    Q_EMIT radiusChanged();
}

void Box::SetPicturePath(const QString& path) {
    if (path == picturePath) return;
    picturePath = path;
    SetPicture(path.isEmpty() ? nullptr : LoadPicture(path.toStdString()));
    Q_EMIT pictureChanged();
}

void Box::SetPicture(SpritePtr value) {
    if (value == picture) return;
    const bool hadPicture = HasPicture();
    picture = std::move(value);
    // Animations run on while they are hidden by their tint, which must cost no repaint.
    if (tint.alpha() > 0) Repaint();
    // Swapping one picture for another does not emit this, only going from none to some or back.
    if (hadPicture != HasPicture()) Q_EMIT hasPictureChanged();
}

void Box::SetDisplayed(bool value) {
    displayed = value;
    Override(this, "visible", value);
}

void Box::SetConcealed(bool concealed) {
    if (concealed == Concealed()) return;
    if (concealed) {
        concealment = new ShrinkToNothing{this};
        concealment->appendToItem(this);
    } else {
        // Deleting a transform also takes it off its item, so the box returns to its full size.
        delete std::exchange(concealment, nullptr);
    }
    Q_EMIT concealedChanged();
}

void Box::SetHovered(bool value) {
    if (std::exchange(hovered, value) != value) Q_EMIT hoveredChanged();
}

void Box::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) Q_EMIT pressedChanged();
}

void Box::Repaint() {
    // A hidden box can wait: `itemChange` asks for the update when it is shown.
    if (isVisible()) update();
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size()) return;
    Repaint();
    // A box held by its right edge must move when its own width changes: from 50 to 60, x goes
    // from 140 to 130. A size set by `Place` leads back here, and an unchanged size ends the
    // round.
    if (parentWatch[0]) Place();
}

void Box::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // While the parent is hidden, `Displayed` returns the remembered value, so hiding a parent
    // does not overwrite it.
    if (change == ItemVisibleHasChanged) displayed = Displayed();
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) update();
    if (change == ItemParentHasChanged && parentWatch[0]) {
        FollowParent();
        Place();
    }
}

// The pointer's events are raised by `PointerRouter`. Taking the press keeps it from the text fields and views that
// the box covers.
void Box::mousePressEvent(QMouseEvent* event) {
    // A press that is not accepted goes on to the items underneath.
    event->setAccepted(pickable);
}

}  // namespace ui
