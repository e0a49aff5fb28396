#pragma once

#include <memory>

namespace ui {

/// Starts Qt. A process makes one, before its first window, and may then open and close any number of windows,
/// one at a time; they share the compiled layouts.
class Toolkit {
public:
    enum class Mode {
        OnScreen,
        /// Needs no display. Windows are drawn only for a screenshot, and no event loop has to run.
        OffScreen,
    };

    explicit Toolkit(Mode mode);
    ~Toolkit();

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace ui
