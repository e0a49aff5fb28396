/*
 * Answers for the game's window from the current Surface and passes changes on to it. The surface
 * is asked for anew on each call and may be null: measurements then fall back to fixed values, and
 * changes are dropped. Window sizes are worked out from the stage in layout pixels and the scale,
 * which also gives the DPI.
 */
#include "ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/Convert.h"
#include "ui/qt/Surface.h"

namespace ui {
namespace {

constexpr float ReferenceDpi = 96;
constexpr float UsualRefreshRate = 60;

QSize DisplaySize() {
    // Default options supply the display's size while there is no surface.
    const WindowOptions usual;
    const Surface* surface = Surface::Current();
    return surface ? surface->DisplaySize() : QSize{usual.displayWidth, usual.displayHeight};
}

QSize WindowSize() {
    Surface* surface = Surface::Current();
    // A stage of 1280 x 720 at a scale of 1.5 is 1920 x 1080 device pixels. Without a surface, the
    // window counts as filling the display.
    return surface ? (surface->Stage().size() * surface->Scale()).toSize() : DisplaySize();
}

bool IsDrawnBySoftware() {
    return QQuickWindow::sceneGraphBackend() == QLatin1String{"software"};
}

const char* RendererName() {
    // Has to come first, as the line below calls everything but Vulkan "OpenGL".
    if (IsDrawnBySoftware()) return "software";
    return QQuickWindow::graphicsApi() == QSGRendererInterface::Vulkan ? "Vulkan" : "OpenGL";
}

}  // namespace

int Screen::Width() {
    return WindowSize().width();
}

int Screen::Height() {
    return WindowSize().height();
}

float Screen::Dpi() {
    const Surface* surface = Surface::Current();
    // A scale of 1.5 gives 144, so dividing by 96 gets the scale back.
    return ReferenceDpi * (surface ? static_cast<float>(surface->Scale()) : 1);
}

int Screen::DisplayWidth() {
    return DisplaySize().width();
}

int Screen::DisplayHeight() {
    return DisplaySize().height();
}

float Screen::RefreshRate() {
    const Surface* surface = Surface::Current();
    return surface ? static_cast<float>(surface->screen()->refreshRate()) : UsualRefreshRate;
}

std::string Screen::GraphicsApi() {
    return std::string{"Qt Quick "} + qVersion() + ", " + RendererName() + " renderer on " +
           QGuiApplication::platformName().toStdString();
}

std::string Screen::GraphicsDevice() {
    return IsDrawnBySoftware() ? "none, the processor draws" : "the system's default";
}

void Screen::SetResolution(int width, int height) {
    if (Surface* surface = Surface::Current()) surface->ResizeWithinDisplay({width, height});
}

void Screen::SetSmallestSize(int width, int height) {
    if (Surface* surface = Surface::Current()) surface->SetSmallestSize({width, height});
}

int Screen::SmallestWidth() {
    const Surface* surface = Surface::Current();
    // 0 stands for no limit while there is no window.
    return surface ? surface->SmallestSize().width() : 0;
}

int Screen::SmallestHeight() {
    const Surface* surface = Surface::Current();
    return surface ? surface->SmallestSize().height() : 0;
}

void Screen::SetBackgroundColor(engine::Color color) {
    if (Surface* surface = Surface::Current()) surface->setColor(ToQt(color));
}

engine::Color Screen::BackgroundColor() {
    const Surface* surface = Surface::Current();
    return surface ? FromQt(surface->color()) : engine::Color{};
}

}  // namespace ui
