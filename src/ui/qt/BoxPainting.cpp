// How a box becomes nodes of the scene graph.

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

/// The textures of the pictures that a flip-book has shown, so that showing one again makes no texture. The scene
/// graph frees them with this node, where and when it frees the node's other resources.
class KeptTextures final : public QSGNode {
public:
    KeptTextures() = default;
    KeptTextures(const KeptTextures&) = delete;
    KeptTextures& operator=(const KeptTextures&) = delete;
    /// The nodes that show the textures go first.
    ~KeptTextures() override {
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    QSGTexture* For(QQuickWindow& window, const QImage& image) {
        const auto known = std::ranges::find(textures, image.cacheKey(), &Entry::first);
        if (known != textures.end()) {
            // The most recently shown is last, and the one shown now is never the one that makes room.
            std::rotate(known, known + 1, textures.end());
            return textures.back().second.get();
        }
        if (textures.size() == Most) textures.erase(textures.begin());
        return textures.emplace_back(image.cacheKey(), window.createTextureFromImage(image)).second.get();
    }

private:
    /// More than any flip-book has pictures.
    static constexpr std::size_t Most = 64;
    using Entry = std::pair<qint64, std::unique_ptr<QSGTexture>>;
    std::vector<Entry> textures;
};

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const qreal ratio = window()->effectiveDevicePixelRatio();
    Backdrop backdrop{(size() * ratio).toSize(), color, borderColor, {}, radii};
    if (!isVisible() || backdrop.size.isEmpty()) {
        delete old;
        paintedBackdrop = {};
        paintedPicture = {};
        return nullptr;
    }

    for (qreal& radius : backdrop.radii) radius *= ratio;
    if (borderColor.alpha() > 0) {
        const auto [left, top, right, bottom] = borderWidths;
        backdrop.border = {BorderPixels(left * ratio), BorderPixels(top * ratio), BorderPixels(right * ratio),
                           BorderPixels(bottom * ratio)};
    }

    const std::optional<PictureLayer> layer = PlanPicture(backdrop);
    // A flip-book changes only its picture: the nodes stay, and the renderer repaints just the picture's place.
    if (old && layer && RepaintPictureOnly(backdrop, ratio, *layer)) return old;

    delete old;
    paintedPicture = {};
    if (layer && isFlipBook) paintedPicture.kept = new KeptTextures;
    QSGNode* const backdropNode = MakeBackdropNode(backdrop);
    QSGNode* const pictureNode = layer ? MakePictureNode(*layer) : nullptr;
    paintedPicture.backdrop = backdrop;
    paintedPicture.ratio = ratio;
    // One layer needs no node to hold it, and every node is visited in each frame that anything is drawn.
    if (!paintedPicture.kept && (!backdropNode || !pictureNode)) return backdropNode ? backdropNode : pictureNode;
    QSGNode* const root = paintedPicture.kept ? paintedPicture.kept : new QSGNode;
    if (backdropNode) root->appendChildNode(backdropNode);
    if (pictureNode) root->appendChildNode(pictureNode);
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

std::optional<Box::PictureLayer> Box::PlanPicture(const Backdrop& backdrop) const {
    if (!picture || tint.alpha() == 0) return std::nullopt;

    const Rect area = picture->Area();
    QRectF source{area.x, area.y, area.width, area.height};
    QRectF target = QRectF{{}, backdrop.size}.marginsRemoved(backdrop.border);
    if (pictureFit == Contain) target = CenteredIn(target, source.size().scaled(target.size(), Qt::KeepAspectRatio));
    if (pictureFit == Cover) source = CenteredIn(source, target.size().scaled(source.size(), Qt::KeepAspectRatio));
    if (source.isEmpty() || target.size().toSize().isEmpty()) return std::nullopt;

    Rendition rendition{source, target.size().toSize(), InnerRadii(backdrop.radii, backdrop.border), tint.rgb()};
    // A flip-book on a plain opaque backdrop, as the cardiogram is, then costs one copy of its pixels per frame.
    const bool plainOpaque = backdrop.border.isNull() && backdrop.radii == Radii{} && color.alpha() == 255;
    if (plainOpaque && tint.alpha() == 255) rendition.ground = color.rgb();
    QImage image = picture->GetTexture()->Content().Render(rendition);
    if (image.isNull()) return std::nullopt;
    return PictureLayer{std::move(image), target.topLeft().toPoint(), tint.alpha(), tint.alphaF()};
}

QSGNode* Box::MakePictureNode(const PictureLayer& layer) {
    QSGImageNode* node = MakeImageNode(layer.image, layer.position, paintedPicture.kept);
    paintedPicture.node = node;
    paintedPicture.area = {layer.position, layer.image.size()};
    paintedPicture.opacity = layer.opacity;
    paintedPicture.image = layer.image.cacheKey();
    if (layer.alpha == 255) return node;

    auto* faded = new QSGOpacityNode;
    faded->setOpacity(layer.opacity);
    faded->appendChildNode(node);
    return faded;
}

bool Box::RepaintPictureOnly(const Backdrop& backdrop, qreal ratio, const PictureLayer& layer) {
    PaintedPicture& shown = paintedPicture;
    const bool samePlace = shown.node && shown.backdrop == backdrop && shown.ratio == ratio &&
                           shown.area == QRect{layer.position, layer.image.size()} && shown.opacity == layer.opacity;
    if (!samePlace) return false;
    if (shown.image == layer.image.cacheKey()) return true;
    // The nodes are made again once, to keep the textures from then on.
    if (!shown.kept) {
        isFlipBook = true;
        return false;
    }

    shown.node->setTexture(shown.kept->For(*window(), layer.image));
    shown.image = layer.image.cacheKey();
    return true;
}

QSGImageNode* Box::MakeImageNode(const QImage& image, QPoint devicePosition, KeptTextures* kept) {
    if (image.isNull()) return nullptr;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(kept ? kept->For(*window(), image) : window()->createTextureFromImage(image));
    node->setOwnsTexture(!kept);
    node->setSourceRect(image.rect());
    node->setRect({QPointF{devicePosition} / ratio, QSizeF{image.size()} / ratio});
    node->setFiltering(QSGTexture::Linear);
    return node;
}

}  // namespace ui
