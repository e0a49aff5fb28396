/*
 * Paints a box's background and border into an image, in the pixels of the given size. `Paint`
 * fills the rounded outline with the color, then lays the border over it as a ring between that
 * outline and a smaller one.
 */
#include "ui/qt/Painting.h"

#include <QPainter>
#include <algorithm>

namespace ui {

QImage TransparentImage(QSize size) {
    QImage image{size, QImage::Format_ARGB32_Premultiplied};
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

QPainterPath RoundedPath(const QRectF& rect, Radii radii) {
    QPainterPath path;
    if (rect.isEmpty()) return path;

    // Radii stop at half the shorter side, so that corners cannot overlap: 60 on a 100 by 40
    // rectangle becomes 20.
    for (qreal& radius : radii) radius = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const auto [topLeft, topRight, bottomLeft, bottomRight] = radii;
    const auto turn = [&](qreal centerX, qreal centerY, qreal radius, qreal fromAngle) {
        if (radius > 0) {
            // Qt's angles run counterclockwise, so -90 turns clockwise. `arcTo` also draws the
            // straight edge from the previous corner.
            path.arcTo(centerX - radius, centerY - radius, 2 * radius, 2 * radius, fromAngle, -90);
        } else {
            path.lineTo(centerX, centerY);
        }
    };
    path.moveTo(rect.left(), rect.top() + topLeft);
    turn(rect.left() + topLeft, rect.top() + topLeft, topLeft, 180);
    turn(rect.right() - topRight, rect.top() + topRight, topRight, 90);
    turn(rect.right() - bottomRight, rect.bottom() - bottomRight, bottomRight, 0);
    turn(rect.left() + bottomLeft, rect.bottom() - bottomLeft, bottomLeft, 270);
    path.closeSubpath();
    return path;
}

Radii InnerRadii(Radii radii, const QMarginsF& border) {
    // The widest side counts for every corner: a radius of 10 inside borders of 2 and 4 becomes 6.
    const qreal widest = std::max({border.left(), border.top(), border.right(), border.bottom()});
    for (qreal& radius : radii) radius = std::max(0.0, radius - widest);
    return radii;
}

QImage Paint(const Backdrop& backdrop) {
    QImage image = TransparentImage(backdrop.size);
    if (image.isNull()) return image;

    const QRectF whole{image.rect()};
    const QPainterPath outline = RoundedPath(whole, backdrop.radii);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, backdrop.color);
    if (!backdrop.border.isNull()) {
        QPainterPath ring = outline;
        // With the path's default odd-even fill, the area inside both outlines stays unpainted.
        ring.addPath(RoundedPath(whole.marginsRemoved(backdrop.border), InnerRadii(backdrop.radii, backdrop.border)));
        painter.fillPath(ring, backdrop.borderColor);
    }
    return image;
}

}  // namespace ui
