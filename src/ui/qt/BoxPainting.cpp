// How a box becomes nodes of the scene graph.

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <cmath>

#include "ui/qt/Box.h"
#include "ui/qt/Pixels.h"

namespace ui {
namespace {

QRectF CenteredIn(const QRectF& room, QSizeF size) {
    return {room.center() - QPointF{size.width(), size.height()} / 2, size};
}

/// A border that is asked for is never thinner than a pixel.
qreal BorderPixels(qreal width) {
    return width > 0 ? std::max(1.0, std::round(width)) : 0;
}

}  // namespace

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    Backdrop backdrop{(size() * ratio).toSize(), color, borderColor, {}, radii};
    if (!isVisible() || backdrop.size.isEmpty()) {
        paintedBackdrop = {};
        return nullptr;
    }

    for (qreal& radius : backdrop.radii) radius *= ratio;
    if (borderColor.alpha() > 0) {
        const auto [left, top, right, bottom] = borderWidths;
        backdrop.border = {BorderPixels(left * ratio), BorderPixels(top * ratio), BorderPixels(right * ratio),
                           BorderPixels(bottom * ratio)};
    }

    QSGNode* root = nullptr;
    for (QSGNode* layer : {MakeBackdropNode(backdrop), MakePictureNode(backdrop)}) {
        if (!layer) continue;
        if (!root) root = new QSGNode;
        root->appendChildNode(layer);
    }
    return root;
}

QSGNode* Box::MakeBackdropNode(const Backdrop& backdrop) {
    if (backdrop.border.isNull()) {
        if (color.alpha() == 0) return nullptr;
        if (backdrop.radii == Radii{}) {
            QSGRectangleNode* node = window()->createRectangleNode();
            node->setRect(boundingRect());
            node->setColor(color);
            return node;
        }
    }
    if (paintedBackdrop.first != backdrop) paintedBackdrop = {backdrop, Paint(backdrop)};
    return MakeImageNode(paintedBackdrop.second, {});
}

QSGNode* Box::MakePictureNode(const Backdrop& backdrop) {
    if (!picture || tint.alpha() == 0) return nullptr;

    const Rect area = picture->Area();
    QRectF source{area.x, area.y, area.width, area.height};
    QRectF target = QRectF{{}, backdrop.size}.marginsRemoved(backdrop.border);
    if (pictureFit == Contain) target = CenteredIn(target, source.size().scaled(target.size(), Qt::KeepAspectRatio));
    if (pictureFit == Cover) source = CenteredIn(source, target.size().scaled(source.size(), Qt::KeepAspectRatio));
    if (source.isEmpty() || target.size().toSize().isEmpty()) return nullptr;

    const Rendition rendition{source, target.size().toSize(), InnerRadii(backdrop.radii, backdrop.border), tint.rgb()};
    QSGNode* node = MakeImageNode(picture->GetTexture()->Content().Render(rendition), target.topLeft().toPoint());
    if (!node || tint.alpha() == 255) return node;

    auto* faded = new QSGOpacityNode;
    faded->setOpacity(tint.alphaF());
    faded->appendChildNode(node);
    return faded;
}

QSGNode* Box::MakeImageNode(const QImage& image, QPoint devicePosition) {
    if (image.isNull()) return nullptr;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    node->setRect({QPointF{devicePosition} / ratio, QSizeF{image.size()} / ratio});
    node->setFiltering(QSGTexture::Linear);
    return node;
}

}  // namespace ui
