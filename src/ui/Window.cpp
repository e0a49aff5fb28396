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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Window::SaveScreenshot(const std::string& file) {
    Settle();
    return surface->grabWindow().save(ToQt(file), "PNG");
}

}  // namespace ui
