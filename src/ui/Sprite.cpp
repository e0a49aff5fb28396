/*
 * Turns the bytes of a picture into a shared texture, and makes sprites that each show an area of
 * one. DecodeOrThrow chooses between the SVG and the bitmap decoder and reports failure by
 * throwing. Texture::Decode turns that into a logged error and a null pointer, while Sprite::Load
 * lets it reach the caller.
 */
#include "ui/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/qt/Pixels.h"

namespace ui {
namespace {

/// Room for any camera's photograph, at four bytes a pixel.
constexpr int LargestMegabytes = 256;
// 256 MB at four bytes a pixel makes 67,108,864 pixels, so a picture of 8192 by 8192 just fits.
constexpr qint64 MostPixels = qint64{LargestMegabytes} * 1024 * 1024 / 4;

// The product is taken in 64 bits, as the sides of a huge picture, say 100,000 by 100,000, would
// overflow an int.
void RequireUsable(QSize size) {
    if (size.isEmpty()) throw std::runtime_error{"it is empty"};
    if (qint64{size.width()} * size.height() > MostPixels) throw std::runtime_error{"it is too large"};
}

std::unique_ptr<Pixels> DecodeDrawing(const QByteArray& bytes) {
    auto drawing = std::make_unique<QSvgRenderer>(bytes);
    if (!drawing->isValid()) throw std::runtime_error{"it is not valid SVG"};
    RequireUsable(drawing->defaultSize());
    return std::make_unique<Pixels>(std::move(drawing));
}

std::unique_ptr<Pixels> DecodeBitmap(QByteArray bytes) {
    QBuffer buffer{&bytes};
    // This is a static setting of Qt's, so it also holds for readers made elsewhere in the
    // process.
    QImageReader::setAllocationLimit(LargestMegabytes);
    QImageReader reader{&buffer};
    // Photographs may be stored sideways with a note of their orientation; this makes read() turn
    // them upright.
    reader.setAutoTransform(true);
    // Checks the size before any pixels are decoded. A format that cannot tell its size in advance
    // gives an invalid one and passes on to read().
    if (reader.size().isValid()) RequireUsable(reader.size());

    const QImage image = reader.read();
    if (image.isNull()) throw std::runtime_error{reader.errorString().toStdString()};
    return std::make_unique<Pixels>(image.convertToFormat(QImage::Format_ARGB32));
}

TexturePtr DecodeOrThrow(std::string_view content, std::string_view origin) {
    // The array borrows the bytes without copying them, so content must stay alive until decoding
    // is done.
    const auto bytes = QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
    try {
        // SVG is text that starts with a tag, perhaps after white space; only the first 64 bytes
        // are looked at.
        const bool isMarkup = bytes.left(64).trimmed().startsWith('<');
        return std::make_shared<const Texture>(isMarkup ? DecodeDrawing(bytes) : DecodeBitmap(bytes));
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error{fmt::format("{}: cannot decode the picture: {}", origin, failure.what())};
    }
}

Rect Whole(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace

TexturePtr Texture::Decode(std::string_view bytes, std::string_view origin) {
    // Catches more than DecodeOrThrow rewords: a std::bad_alloc, for one, also ends as a log entry
    // and null.
    try {
        return DecodeOrThrow(bytes, origin);
    } catch (const std::exception& failure) {
        engine::LogError("{}", failure.what());
        return nullptr;
    }
}

Texture::Texture(std::unique_ptr<Pixels> pixels) : pixels(std::move(pixels)) {}

// Defined here because unique_ptr needs the complete Pixels type to delete it, and the header only
// declares that.
Texture::~Texture() = default;

int Texture::Width() const {
    return pixels->NaturalSize().width();
}

int Texture::Height() const {
    return pixels->NaturalSize().height();
}

std::string Texture::EncodeToPng() const {
    QBuffer buffer;
    if (!pixels->Whole().save(&buffer, "PNG")) throw std::runtime_error{"cannot encode a picture as PNG"};
    return buffer.data().toStdString();
}

Sprite Sprite::Load(const engine::ResourceFile& file) {
    // The dereference relies on DecodeOrThrow giving a texture or throwing, so that Create has no
    // null to pass on.
    return *Create(DecodeOrThrow(engine::files::Read(file.file), file.file.string()));
}

SpritePtr Sprite::Create(TexturePtr texture) {
    // The pointer is copied and not moved: arguments are evaluated in no fixed order, and Whole
    // still has to read it.
    return texture ? Create(texture, Whole(*texture)) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Rect area, Point pivot, float pixelsPerUnit, SpriteMesh mesh) {
    if (!texture) return nullptr;
    return std::make_shared<const Sprite>(std::move(texture), area, pivot, pixelsPerUnit, std::move(mesh));
}

Sprite::Sprite(TexturePtr texture, Rect area, Point pivot, float pixelsPerUnit, SpriteMesh mesh)
    : texture(std::move(texture)), area(area), pivot(pivot), pixelsPerUnit(pixelsPerUnit), mesh(std::move(mesh)) {}

}  // namespace ui
