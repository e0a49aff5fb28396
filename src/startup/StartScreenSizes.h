#pragma once

#include "ui/Element.h"

// Fits the start screen to the width of the phone.

namespace startup {

/// The heights and widths of its parts.
void HandleResolution(const ui::Element& root);
/// Its font sizes and corner radii.
void HandleSizeScale(const ui::Element& root);

}  // namespace startup
