/*
 * Converts text, colors, points and rectangles between Qt's types and the program's own, narrowing
 * Qt's double coordinates to float.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <string_view>

#include "engine/Color.h"
#include "ui/Geometry.h"

namespace ui {

inline QString ToQt(std::string_view text) {
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(engine::Color color) {
    // Channels are cut to 0 to 1, so 1.5 becomes 1 and does not survive a round trip.
    const auto unit = [](float channel) { return qBound(0.0f, channel, 1.0f); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline QPointF ToQt(Point point) {
    return {point.x, point.y};
}

inline engine::Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline Point FromQt(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline Rect FromQt(const QRectF& rect) {
    const Point corner = FromQt(rect.topLeft());
    return {corner.x, corner.y, static_cast<float>(rect.width()), static_cast<float>(rect.height())};
}

}  // namespace ui
