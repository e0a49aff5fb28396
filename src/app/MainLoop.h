#pragma once

#include <chrono>

#include "engine/Application.h"
#include "ui/Window.h"

namespace app {

/// How long a frame lasts at `rate` frames a second, to the nanosecond: a frame length in whole milliseconds would
/// step 125 frames where 120 are wanted.
std::chrono::nanoseconds FrameLength(float rate);

/// From now on SIGINT, SIGTERM and SIGHUP (the terminal closing) ask the main loop to quit, also one that has not begun
/// yet.
void CatchQuitSignals();

/// Shows the window and steps frames at the target rate until the application quits: by its own wish, by the
/// window being closed, or by a signal. On the phone, minimising the window is the pause.
void RunMainLoop(engine::Application& application, ui::Window& window);

}  // namespace app
