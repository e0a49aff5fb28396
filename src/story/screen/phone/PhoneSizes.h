#pragma once

#include "story/screen/phone/PhoneMetrics.h"
#include "ui/Element.h"

// Fits the chat screen to the width of the phone.

namespace story {

/// The heights and widths of its parts. The chat's own height is the lift's to set.
void LayOutPhoneScreen(const ui::Element& root, PhoneMetrics metrics);
/// Its font sizes, corner radii, borders and margins.
void StylePhoneScreen(const ui::Element& root);

}  // namespace story
