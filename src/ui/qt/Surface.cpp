#include "ui/qt/Surface.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Services.h"
#include "ui/qt/Convert.h"
#include "ui/qt/Keys.h"
#include "ui/qt/Pixels.h"
#include "ui/qt/Runtime.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

/// Unless a screen asks for more. In device pixels, as the fonts are: they keep their size, and a smaller window has
/// no room for a word of them.
constexpr QSize SmallestWindow{560, 480};
/// Left free on the display for the window's title bar, in layout pixels.
constexpr int TitleBarHeight = 40;

Runtime& RequireRuntime() {
    Runtime* runtime = Runtime::Current();
    if (!runtime || runtime->surface) throw std::logic_error{"a window needs a toolkit, and there can be only one"};
    return *runtime;
}

QIcon LoadIcon(const std::string& path) {
    QIcon icon;
    const SpritePtr picture = LoadPicture(path);
    if (!picture) return icon;
    Pixels& pixels = picture->GetTexture()->Content();
    for (int side : {32, 128}) {
        icon.addPixmap(QPixmap::fromImage(pixels.Render({QRectF{{}, pixels.NaturalSize()}, {side, side}})));
    }
    return icon;
}

void Tell(const std::function<void(bool)>& listener, bool value) {
    if (listener) engine::LogFailureOf([&] { listener(value); });
}

}  // namespace

Surface::Surface(ui::Window& owner, const WindowOptions& options)
    : owner(owner),
      options(options),
      offScreen(RequireRuntime().IsOffScreen()),
      stage(new Box{contentItem()}),
      wings(new QQuickItem{contentItem()}),
      smallest(SmallestWindow) {
    Runtime::Current()->surface = this;
    wings->setVisible(false);
    setColor(Qt::black);
    setTitle(ToQt(options.title));
    ResizeWithinDisplay(QSize{options.width, options.height} * (offScreen ? 1 : Scale()));

    if (offScreen) {
        // A text field can have the focus only in a window that has it.
        setVisible(true);
        requestActivate();
        QCoreApplication::processEvents();
    } else {
        if (options.resizable) {
            SetSmallestSize(SmallestWindow);
        } else {
            setMinimumSize(size());
            setMaximumSize(size());
        }
        if (!options.icon.empty()) setIcon(LoadIcon(options.icon));
    }
    connect(this, &QWindow::activeChanged, this, [this] { Tell(this->owner.onFocus, isActive()); });
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { ReportMinimized(state == Qt::WindowMinimized); });
}

Surface::~Surface() {
    disconnect(this, nullptr, this, nullptr);
    for (Box* document : ChildBoxes(*stage)) Element{document}.Remove();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete stage;
    Runtime::Current()->surface = nullptr;
}

Surface* Surface::Current() {
    const Runtime* runtime = Runtime::Current();
    return runtime ? runtime->surface : nullptr;
}

void Surface::KeepUntilAdded(Box& loose) {
    const std::vector<Box*> documents = ChildBoxes(*stage);
    (documents.empty() ? stage : documents.back())->Own(loose);
}

void Surface::Retire(Box& removed) {
    removed.setParentItem(wings);
    removed.deleteLater();
}

void Surface::LayOutNow() {
    // A bubble that is being dressed may ask for a size.
    if (std::exchange(layingOut, true)) return;
    LayOut(*stage);
    layingOut = false;
}

qreal Surface::Scale() const {
    return offScreen ? options.dpi / 96 : devicePixelRatio();
}

QSize Surface::DisplaySize() const {
    return offScreen ? QSize{options.displayWidth, options.displayHeight} : screen()->size() * Scale();
}

void Surface::ResizeTo(QSize devicePixels) {
    resize(devicePixels / Scale());
    if (offScreen) QCoreApplication::processEvents();
    // The window system answers later, and the game measures now.
    FitStage(devicePixels / Scale());
}

void Surface::ResizeWithinDisplay(QSize devicePixels) {
    if (offScreen) return ResizeTo(devicePixels);

    const QSize room = (screen()->availableSize() - QSize{0, TitleBarHeight}) * Scale();
    if (devicePixels.boundedTo(room) != devicePixels) devicePixels.scale(room, Qt::KeepAspectRatio);
    if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) setWindowStates(Qt::WindowNoState);
    ResizeTo(devicePixels);
}

void Surface::SetSmallestSize(QSize devicePixels) {
    smallest = devicePixels;
    // The stage has the size that was last asked for, where the window system may not have answered yet.
    if (!offScreen && options.resizable) setMinimumSize((devicePixels / Scale()).boundedTo(stage->size().toSize()));
}

void Surface::FitStage(QSize size) {
    stage->setSize(size);
    wings->setSize(size);
}

bool Surface::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::UpdateRequest:
            if (offScreen) return true;
            break;
        case QEvent::Close:
            if (!owner.onClose) break;
            event->ignore();
            engine::LogFailureOf(owner.onClose);
            return true;
        case QEvent::Leave: pointer.Leave(); break;
        case QEvent::KeyPress: ReportKey(*static_cast<QKeyEvent*>(event)); break;
        default: break;
    }
    return QQuickWindow::event(event);
}

void Surface::exposeEvent(QExposeEvent* event) {
    if (!offScreen) QQuickWindow::exposeEvent(event);
}

void Surface::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitStage(event->size());
}

void Surface::mousePressEvent(QMouseEvent* event) {
    ReportPointer(*event);
    // Qt moves an event's position into each item that it tries.
    const PointerRouter::Mouse mouse{*event};
    pointer.BeforePress(mouse);
    QQuickWindow::mousePressEvent(event);
    pointer.Press(mouse);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    ReportPointer(*event);
    const PointerRouter::Mouse mouse{*event};
    QQuickWindow::mouseMoveEvent(event);
    pointer.Move(mouse);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    ReportPointer(*event);
    const PointerRouter::Mouse mouse{*event};
    QQuickWindow::mouseReleaseEvent(event);
    pointer.Release(mouse);
}

// Qt does not get the wheel: its views would glide, and scroll even where a panel covers them.
void Surface::wheelEvent(QWheelEvent* event) {
    const float steps =
        static_cast<float>(event->angleDelta().y()) / static_cast<float>(QWheelEvent::DefaultDeltasPerStep);
    pointer.Wheel(event->position(), steps);
    engine::Service<engine::Input>().ReportWheel(steps);
}

void Surface::ReportPointer(const QMouseEvent& event) {
    const QPointF pixel = event.scenePosition() * Scale();
    engine::Service<engine::Input>().ReportPointer(
        {static_cast<float>(pixel.x()), static_cast<float>(pixel.y()), event.buttons().testFlag(Qt::LeftButton)});
}

void Surface::ReportKey(const QKeyEvent& event) {
    const std::optional<engine::Key> key = EngineKey(event);
    if (key && !event.isAutoRepeat() && !pointer.IsComposing()) engine::Service<engine::Input>().ReportKeyDown(*key);
}

void Surface::ReportMinimized(bool value) {
    if (std::exchange(minimized, value) != value) Tell(owner.onMinimize, value);
}

}  // namespace ui
