#pragma once

#include "ui/Toolkit.h"

namespace support {

/// Keeps the process's one toolkit, once something has started it. `main` holds one of these, because Qt has to end
/// before its own statics do.
struct ToolkitKeeper {
    ~ToolkitKeeper() { toolkit.reset(); }

    static inline std::shared_ptr<ui::Toolkit> toolkit;
};

inline void StartOffScreenToolkit() {
    if (!ToolkitKeeper::toolkit) ToolkitKeeper::toolkit = std::make_shared<ui::Toolkit>(ui::Toolkit::Mode::OffScreen);
}

}  // namespace support
