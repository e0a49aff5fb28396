#pragma once

#include "ui/Element.h"

/// Inline styles that are the same on all four sides of an element.
namespace common::Extension {

void SetAllBorderRadius(const ui::Element& element, float radius);
void SetAllBorderWidth(const ui::Element& element, float width);
void SetAllMargins(const ui::Element& element, float margin);

}  // namespace common::Extension
