// A Qt Quick window with one line of text, drawn as the game's is.
//
// With --wait-like-the-game it also does what the waiting game cannot do without: it wakes 120 times a second on a
// timer of the system's, as the game steps, and every fifth time shows the other of two pictures of the cardiogram's
// size, as the cardiogram changes about 25 times a second. Nothing else is done, so its processor time is what the
// toolkit and the system take for that much waking and drawing.

#include <sys/timerfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSocketNotifier>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

/// The size of the cardiogram in the game's window of 960 x 960, in device pixels.
constexpr QSize PictureSize{250, 63};
constexpr int StepsPerSecond = 120;
constexpr int StepsPerPicture = 5;

QImage Trace(int shift) {
    QImage image{PictureSize, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{QColor{0x4F, 0xE0, 0xB0}, 3});
    for (int x = 0; x + 40 < PictureSize.width(); x += 40) {
        painter.drawLine(x + shift, 37, x + shift + 20, 8);
        painter.drawLine(x + shift + 20, 8, x + shift + 40, 37);
    }
    return image;
}

/// Shows one of two pictures, as a flip-book shows one of its frames.
class Flipper : public QQuickItem {
public:
    Flipper() { setFlag(ItemHasContents); }

    void Flip() {
        shown = 1 - shown;
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            for (int index = 0; index < 2; ++index) {
                textures[index].reset(window()->createTextureFromImage(Trace(index * 20)));
            }
            node->setRect(QRectF{QPointF{}, QSizeF{PictureSize}});
        }
        node->setTexture(textures[shown].get());
        return node;
    }

private:
    std::array<std::unique_ptr<QSGTexture>, 2> textures;
    int shown = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const bool waiting = argc > 1 && std::strcmp(argv[1], "--wait-like-the-game") == 0;
    // As the game sets them for its window.
    if (waiting) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application{argc, argv};
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 960; height: 960; visible: true; Text { text: 'Hello' } }");
    if (!waiting) return QGuiApplication::exec();

    auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
    if (!window) return 1;
    Flipper flipper;
    flipper.setParentItem(window->contentItem());
    flipper.setPosition({668, 237});
    flipper.setSize(QSizeF{PictureSize});

    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    constexpr long Nanoseconds = 1'000'000'000 / StepsPerSecond;
    const itimerspec period{{0, Nanoseconds}, {0, Nanoseconds}};
    if (timer < 0 || timerfd_settime(timer, 0, &period, nullptr) != 0) return 1;
    QSocketNotifier steps{timer, QSocketNotifier::Read};
    int step = 0;
    QObject::connect(&steps, &QSocketNotifier::activated, [&] {
        std::uint64_t rings = 0;
        if (read(timer, &rings, sizeof rings) != sizeof rings) return;
        if (++step % StepsPerPicture == 0) flipper.Flip();
    });
    return QGuiApplication::exec();
}
