#include "app/MainLoop.h"

#include <signal.h>
#include <sys/eventfd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

#include "common/PlatformTool.h"
#include "ui/Screen.h"

namespace app {
namespace {

/// Becomes readable when a signal has come: writing to it is all that a signal handler may do.
int quitSignalled = -1;

std::chrono::milliseconds FrameInterval(const engine::Application& application) {
    const float rate = application.vSyncCount > 0
                           ? ui::Screen::RefreshRate() / static_cast<float>(application.vSyncCount)
                           : static_cast<float>(application.targetFrameRate);
    return std::chrono::milliseconds{static_cast<int>(1000 / std::max(rate, 1.f))};
}

}  // namespace

void CatchQuitSignals() {
    quitSignalled = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const auto quit = [](int) { eventfd_write(quitSignalled, 1); };
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, quit);

    // A game started with nohup is meant to outlive its terminal.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) std::signal(SIGHUP, quit);
}

void RunMainLoop(engine::Application& application, ui::Window& window) {
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    int stepped = 0;
    const auto step = [&] {
        ++stepped;
        application.Step();
        if (application.HasQuit()) QCoreApplication::exit();
        if (const auto interval = FrameInterval(application); interval != frames.intervalAsDuration()) {
            frames.start(interval);
        }
    };
    QObject::connect(&frames, &QTimer::timeout, step);

    QSocketNotifier signal{quitSignalled, QSocketNotifier::Read};
    QObject::connect(&signal, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });

    window.onClose = [] { QCoreApplication::exit(); };
    window.onFocus = [&](bool focused) { application.SetFocused(focused); };
    window.onMinimize = [&](bool minimized) {
        if (!common::PlatformTool::IsPhone()) return;
        application.SetPaused(minimized);
        minimized ? frames.stop() : frames.start();
    };

    // The first frames choose the window's size and fill it. A scene that covers the window sooner shows it itself,
    // and then the next frame comes as soon as that first picture is on the display.
    constexpr int FramesBeforeShowing = 2;
    for (int frame = 1; frame <= FramesBeforeShowing; ++frame) {
        application.Step();
        if (frame < FramesBeforeShowing && window.IsShown()) {
            window.AfterNextFrame([&, before = stepped] {
                if (stepped > before) return;
                frames.start(FrameInterval(application));
                step();
            });
            break;
        }
    }
    window.Show();

    frames.start(FrameInterval(application));
    QGuiApplication::exec();
    application.Quit();

    window.AfterNextFrame({});
    window.onFocus = [](bool) {};
    window.onMinimize = [](bool) {};
}

}  // namespace app
