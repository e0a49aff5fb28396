/*
 * Produces finished images of a texture for painting: a bitmap or a vector drawing is cropped and
 * scaled, then tinted, rounded and laid on an opaque ground as a rendition asks. `Render` first
 * looks among the few results it keeps and runs these steps only on a miss. The kept list is
 * ordered by use, and hits and misses both maintain that order.
 */
#include "ui/qt/Pixels.h"

#include <QPainter>
#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace ui {
namespace {

/// An avatar shows in the list, in a group's mosaic, on bubbles and in a panel at the same time.
constexpr size_t KeptRenditions = 4;

// Channels are scaled by tint/255 with integer division: 200 under a tint of 128 gives 100. They
// can only shrink, so premultiplied pixels stay valid with their alpha unchanged.
void Multiply(QImage& image, QRgb tint) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                            qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        }
    }
}

QImage Rounded(const QImage& image, const Radii& radii) {
    QImage rounded = TransparentImage(image.size());
    QPainter painter{&rounded};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(RoundedPath(image.rect(), radii), image);
    return rounded;
}

QImage LaidOn(const QImage& image, QRgb ground) {
    QImage opaque{image.size(), QImage::Format_RGB32};
    opaque.fill(ground);
    QPainter{&opaque}.drawImage(0, 0, image);
    return opaque;
}

}  // namespace

QSize Pixels::NaturalSize() const {
    return drawing ? drawing->defaultSize() : bitmap.size();
}

QImage Pixels::Whole() const {
    return drawing ? Scaled(QRectF{{}, NaturalSize()}, NaturalSize()) : bitmap;
}

QImage Pixels::Render(const Rendition& rendition) {
    const auto kept = std::ranges::find(renditions, rendition, &std::pair<Rendition, QImage>::first);
    if (kept != renditions.end()) {
        // Moves the hit to the end and closes the gap, which is why `back()` is the right one to
        // return.
        std::rotate(kept, kept + 1, renditions.end());
        return renditions.back().second;
    }

    // The order matters: tinting after the ground was laid would colour the ground too, and
    // rounding after it would cut the corners out of the opaque image.
    QImage image = Scaled(rendition.source, rendition.size);
    if (image.isNull()) return image;
    if (rendition.tint != Rendition{}.tint) Multiply(image, rendition.tint);
    if (rendition.radii != Radii{}) image = Rounded(image, rendition.radii);
    if (rendition.ground) image = LaidOn(image, *rendition.ground);

    // The front is the one that has gone unused the longest.
    if (renditions.size() == KeptRenditions) renditions.erase(renditions.begin());
    renditions.emplace_back(rendition, image);
    return image;
}

QImage Pixels::Scaled(const QRectF& source, QSize size) const {
    if (!drawing) {
        const QRect area = source.toRect();
        const QImage part = area == bitmap.rect() ? bitmap : bitmap.copy(area);
        return part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    QImage image = TransparentImage(size);
    if (image.isNull()) return image;
    QPainter painter{&image};
    // Maps the source's corner to the image's origin: for a source of 20x20 at (10, 10) and a size
    // of 40x40, the point (15, 10) lands at (10, 0).
    painter.scale(size.width() / source.width(), size.height() / source.height());
    painter.translate(-source.topLeft());
    drawing->render(&painter, QRectF{{}, NaturalSize()});
    return image;
}

SpritePtr LoadPicture(std::string_view path) {
    SpritePtr picture;
    engine::LogFailureOf([&] {
        picture = engine::LoadResource<Sprite>(path);
        if (!picture) engine::LogError("There is no picture \"{}\"", path);
    });
    return picture;
}

}  // namespace ui
