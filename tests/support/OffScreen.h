#pragma once

#include "ui/Toolkit.h"

namespace support {

/// Starts the one toolkit of this process, unless it is running.
inline void StartOffScreenToolkit() {
    static const ui::Toolkit toolkit{ui::Toolkit::Mode::OffScreen};
}

}  // namespace support
