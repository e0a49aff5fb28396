#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/Log.h"
#include "ui/Element.h"
#include "ui/qt/Painting.h"

class QSGImageNode;
class QSGTexture;

namespace ui {

class KeptTextures;

/// The item behind every element: it carries the inline styles, draws background, border and picture, and holds the
/// element's events. The other base types are QML files built on it. Names in camelCase are Qt's or seen from QML.
class Box : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QmlKind kind MEMBER kind NOTIFY kindChanged)
    Q_PROPERTY(QQuickItem* container MEMBER container NOTIFY containerChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth READ AnyBorderWidth WRITE SetEveryBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(qreal radius READ AnyRadius WRITE SetEveryRadius NOTIFY radiusChanged)
    Q_PROPERTY(QString picture READ PicturePath WRITE SetPicturePath NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY hasPictureChanged)
    Q_PROPERTY(Fit pictureFit MEMBER pictureFit NOTIFY pictureFitChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)
    Q_PROPERTY(qreal fontSize MEMBER fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY textColorChanged)
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(qreal maxHeight MEMBER maxHeight NOTIFY maxHeightChanged)
    Q_PROPERTY(bool concealed READ Concealed WRITE SetConcealed NOTIFY concealedChanged)
    Q_PROPERTY(bool pickable MEMBER pickable NOTIFY pickableChanged)
    Q_PROPERTY(Qt::CursorShape cursorShape MEMBER cursorShape NOTIFY cursorShapeChanged)
    Q_PROPERTY(bool hovered READ Hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ Pressed NOTIFY pressedChanged)

public:
    /// `Kind`, as QML spells it.
    enum QmlKind {
        ElementKind = static_cast<int>(Kind::Element),
        LabelKind = static_cast<int>(Kind::Label),
        ButtonKind = static_cast<int>(Kind::Button),
        ToggleKind = static_cast<int>(Kind::Toggle),
        SliderKind = static_cast<int>(Kind::Slider),
        TextFieldKind = static_cast<int>(Kind::TextField),
        ScrollerKind = static_cast<int>(Kind::Scroller),
        ScrollViewKind = static_cast<int>(Kind::ScrollView),
        MessageListKind = static_cast<int>(Kind::MessageList),
    };
    Q_ENUM(QmlKind)
    enum Fit { Stretch, Contain, Cover };
    Q_ENUM(Fit)

    /// Made when the first handler subscribes; most boxes never have one.
    struct Events {
        engine::Event<const PointerEvent&> down, up, move, enter, leave;
        engine::Event<> clicked, valueEdited, focusIn, focusOut;
    };

    /// The sizes and offsets that the game has set, which follow the parent's size.
    struct Placement {
        std::optional<Length> width, height;
        std::array<std::optional<Length>, 4> offsets;
    };

    explicit Box(QQuickItem* parent = nullptr);
    ~Box() override;

    bool Is(Kind wanted) const;
    /// Where children that are added go.
    QQuickItem* Container() { return container ? container : this; }
    /// Frees with itself a tree that was made from another layout file.
    void Own(Box& tree);

    std::weak_ptr<Box> Link() const { return self; }
    bool IsGone() const { return !self; }
    /// From now on handles on this box are empty and it raises no events, although it is not freed yet.
    void MarkGone() { self.reset(); }

    Events& EventsToSubscribe();
    template <class... Args>
    void Raise(engine::Event<Args...> Events::*event, std::type_identity_t<Args>... arguments) {
        // An exception must not travel through Qt's event delivery.
        if (events && !IsGone()) engine::LogFailureOf([&] { ((*events).*event).Raise(arguments...); });
    }

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);
    void Place();

    qreal AnyBorderWidth() const { return borderWidths[0]; }
    qreal BorderWidth(Side side) const { return borderWidths[static_cast<size_t>(side)]; }
    void SetBorderWidth(Side side, qreal width);
    void SetEveryBorderWidth(qreal width);
    qreal AnyRadius() const { return radii[0]; }
    qreal Radius(Corner corner) const { return radii[static_cast<size_t>(corner)]; }
    void SetRadius(Corner corner, qreal radius);
    void SetEveryRadius(qreal radius);

    QString PicturePath() const { return picturePath; }
    void SetPicturePath(const QString& path);
    bool HasPicture() const { return picture != nullptr; }
    const SpritePtr& Picture() const { return picture; }
    void SetPicture(SpritePtr value);

    /// What `visible` was set to. Qt tells that only while the parent is visible, so it is also remembered.
    bool Displayed() const { return !parentItem() || parentItem()->isVisible() ? isVisible() : displayed; }
    void SetDisplayed(bool value);
    bool Concealed() const { return concealment != nullptr; }
    void SetConcealed(bool concealed);
    bool Pickable() const { return pickable; }
    Qt::CursorShape CursorShape() const { return cursorShape; }
    bool Hovered() const { return hovered; }
    void SetHovered(bool value);
    bool Pressed() const { return pressed; }
    void SetPressed(bool value);

    /// While set, a change of value raises no event.
    bool quiet = false;

Q_SIGNALS:
    void kindChanged();
    void containerChanged();
    void colorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void radiusChanged();
    void pictureChanged();
    void hasPictureChanged();
    void pictureFitChanged();
    void tintChanged();
    void fontSizeChanged();
    void textColorChanged();
    void maxWidthChanged();
    void maxHeightChanged();
    void concealedChanged();
    void pickableChanged();
    void cursorShapeChanged();
    void hoveredChanged();
    void pressedChanged();

    void clicked();
    /// The controls' QML emits these two for the game to hear.
    void valueEdited();
    void focusMoved(bool focused);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FollowParent();
    void Repaint();
    /// The picture as it is to be drawn: in device pixels, and faded by the tint's alpha.
    struct PictureLayer {
        QImage image;
        QPoint position;
        int alpha = 255;
        qreal opacity = 1;
    };
    /// What the nodes made last show, so that a new picture in the same place only changes their texture.
    struct PaintedPicture {
        QSGImageNode* node = nullptr;
        /// Made once the picture has changed in place: a flip-book's pictures come again and again.
        KeptTextures* kept = nullptr;
        Backdrop backdrop;
        qreal ratio = 0;
        QRect area;
        qreal opacity = 1;
        qint64 image = 0;
    };

    QSGNode* MakeBackdropNode(const Backdrop& backdrop);
    std::optional<PictureLayer> PlanPicture(const Backdrop& backdrop) const;
    QSGNode* MakePictureNode(const PictureLayer& layer);
    bool RepaintPictureOnly(const Backdrop& backdrop, qreal ratio, const PictureLayer& layer);
    QSGImageNode* MakeImageNode(const QImage& image, QPoint devicePosition, KeptTextures* kept = nullptr);

    std::shared_ptr<Box> self{this, [](Box*) {}};
    std::unique_ptr<Events> events;
    QList<QPointer<Box>> adopted;

    QmlKind kind = ElementKind;
    QQuickItem* container = nullptr;
    Placement placement;
    std::array<QMetaObject::Connection, 2> parentWatch;
    qreal maxWidth = 1e6;
    qreal maxHeight = 1e6;

    QColor color = Qt::transparent;
    QColor borderColor = Qt::transparent;
    std::array<qreal, 4> borderWidths{};
    Radii radii{};
    QString picturePath;
    SpritePtr picture;
    Fit pictureFit = Stretch;
    QColor tint = Qt::white;
    qreal fontSize = 14;
    QColor textColor = Qt::white;
    QQuickTransform* concealment = nullptr;
    std::pair<Backdrop, QImage> paintedBackdrop;
    PaintedPicture paintedPicture;
    bool isFlipBook = false;

    bool displayed = true;
    bool pickable = true;
    Qt::CursorShape cursorShape = Qt::ArrowCursor;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace ui
