/*
 * Carries out the window's calls on its Surface, a Qt Quick window, and keeps the one function
 * that waits for the next frame.
 */
#include "ui/Window.h"

#include <QCoreApplication>

#include "ui/qt/Convert.h"
#include "ui/qt/Surface.h"

namespace ui {

Window::Window(const WindowOptions& options) : surface(std::make_unique<Surface>(*this, options)) {}

Window::~Window() = default;

void Window::Show() {
    surface->setVisible(true);
}

bool Window::IsShown() const {
    return surface->isVisible();
}

void Window::AfterNextFrame(std::function<void()> then) {
    afterNextFrame = std::move(then);
    if (!afterNextFrame) return;
    // Queued, as a frame may be drawn on a thread of its own.
    const auto call = [this] {
        // The member is emptied before the call, so that the function may itself ask for another
        // frame. It is already empty if the request was withdrawn.
        if (const auto next = std::exchange(afterNextFrame, {})) next();
    };
    QObject::connect(surface.get(), &QQuickWindow::frameSwapped, surface.get(), call,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void Window::Resize(int width, int height) {
    surface->ResizeTo({width, height});
}

void Window::BringBack() {
    surface->showNormal();
    surface->raise();
    surface->requestActivate();
}

Element Window::Root() const {
    return Element{&surface->Stage()};
}

void Window::Settle() {
    surface->LayOutNow();
    // Removed elements wait for a deferred deletion, which this carries out for all objects
    // without needing an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Window::SaveScreenshot(const std::string& file) {
    // Without this the picture could miss the latest layout changes.
    Settle();
    return surface->grabWindow().save(ToQt(file), "PNG");
}

}  // namespace ui
