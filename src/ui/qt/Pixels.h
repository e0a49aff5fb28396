#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/Sprite.h"
#include "ui/qt/Painting.h"

namespace ui {

/// One way of showing a texture. Without shaders, scaling, rounding and tinting are all made as an image.
struct Rendition {
    /// In texture pixels.
    QRectF source;
    /// In device pixels, as are the radii.
    QSize size;
    Radii radii{};
    QRgb tint = qRgb(255, 255, 255);
    /// The opaque colour that the picture is laid on, if it is to be one opaque image with it. The renderer then
    /// paints nothing that lies under it.
    std::optional<QRgb> ground{};

    bool operator==(const Rendition&) const = default;
};

/// The content of a texture, a bitmap or a drawing, with its latest renditions.
class Pixels {
public:
    explicit Pixels(QImage bitmap) : bitmap(std::move(bitmap)) {}
    explicit Pixels(std::unique_ptr<QSvgRenderer> drawing) : drawing(std::move(drawing)) {}

    QSize NaturalSize() const;
    QImage Whole() const;
    /// Costs nothing when asked again, so a flip-book animation only copies pixels.
    QImage Render(const Rendition& rendition);

private:
    QImage Scaled(const QRectF& source, QSize size) const;

    QImage bitmap;
    std::unique_ptr<QSvgRenderer> drawing;
    /// The most recently used is last.
    std::vector<std::pair<Rendition, QImage>> renditions;
};

/// A packaged picture. One that is missing or unreadable is a logged error and no picture.
SpritePtr LoadPicture(std::string_view path);

}  // namespace ui
