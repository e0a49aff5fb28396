#include "app/MainLoop.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <system_error>

#include "common/PlatformTool.h"
#include "ui/Screen.h"

namespace app {
namespace {

/// Becomes readable when a signal has come: writing to it is all that a signal handler may do.
int quitSignalled = -1;

float FrameRate(const engine::Application& application) {
    return application.vSyncCount > 0 ? ui::Screen::RefreshRate() / static_cast<float>(application.vSyncCount)
                                      : static_cast<float>(application.targetFrameRate);
}

}  // namespace

std::chrono::nanoseconds FrameLength(float rate) {
    return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>{1 / std::max(rate, 1.f)});
}

void CatchQuitSignals() {
    quitSignalled = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const auto quit = [](int) { eventfd_write(quitSignalled, 1); };
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, quit);

    // A game started with nohup is meant to outlive its terminal.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) std::signal(SIGHUP, quit);
}

void RunMainLoop(engine::Application& application, ui::Window& window) {
    // A timer of the system's own, as it counts frame lengths in nanoseconds from one start, and so never drifts; one
    // that missed frames, as after a long frame, rings once.
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timer < 0) throw std::system_error{errno, std::generic_category(), "cannot make the frame timer"};
    float rate = 0;
    bool minimized = false;
    const auto start = [&] {
        rate = minimized ? 0 : FrameRate(application);
        const std::chrono::nanoseconds length = FrameLength(rate);
        const timespec period{static_cast<time_t>(length.count() / 1'000'000'000),
                              static_cast<long>(length.count() % 1'000'000'000)};
        const itimerspec setting{minimized ? timespec{} : period, minimized ? timespec{} : period};
        timerfd_settime(timer, 0, &setting, nullptr);
    };
    int stepped = 0;
    const auto step = [&] {
        ++stepped;
        application.Step();
        if (application.HasQuit()) QCoreApplication::exit();
        if (!minimized && FrameRate(application) != rate) start();
    };
    QSocketNotifier frames{timer, QSocketNotifier::Read};
    QObject::connect(&frames, &QSocketNotifier::activated, [&] {
        std::uint64_t rings = 0;
        if (read(timer, &rings, sizeof rings) == sizeof rings) step();
    });

    QSocketNotifier signal{quitSignalled, QSocketNotifier::Read};
    QObject::connect(&signal, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });

    window.onClose = [] { QCoreApplication::exit(); };
    window.onFocus = [&](bool focused) { application.SetFocused(focused); };
    window.onMinimize = [&](bool value) {
        if (!common::PlatformTool::IsPhone()) return;
        minimized = value;
        application.SetPaused(minimized);
        start();
    };

    // The first frames choose the window's size and fill it. A scene that covers the window sooner shows it itself,
    // and then the next frame comes as soon as that first picture is on the display.
    constexpr int FramesBeforeShowing = 2;
    for (int frame = 1; frame <= FramesBeforeShowing; ++frame) {
        application.Step();
        if (frame < FramesBeforeShowing && window.IsShown()) {
            window.AfterNextFrame([&, before = stepped] {
                if (stepped > before) return;
                start();
                step();
            });
            break;
        }
    }
    window.Show();

    start();
    QGuiApplication::exec();
    application.Quit();
    frames.setEnabled(false);
    close(timer);

    window.AfterNextFrame({});
    window.onFocus = [](bool) {};
    window.onMinimize = [](bool) {};
}

}  // namespace app
