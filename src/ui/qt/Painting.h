#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <array>

namespace ui {

/// Indexed by `Corner`.
using Radii = std::array<qreal, 4>;

/// The fill and border of a box, in device pixels.
struct Backdrop {
    QSize size;
    QColor color;
    QColor borderColor;
    QMarginsF border;
    Radii radii{};

    bool operator==(const Backdrop&) const = default;
};

QImage TransparentImage(QSize size);
QPainterPath RoundedPath(const QRectF& rect, Radii radii);
/// The radii of what lies inside `border`.
Radii InnerRadii(Radii radii, const QMarginsF& border);
QImage Paint(const Backdrop& backdrop);

}  // namespace ui
