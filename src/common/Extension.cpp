/*
 * Applies one value to all four corners or sides of an element by calling its setter for each in
 * turn, so a value set earlier for a single side is replaced.
 */
#include "common/Extension.h"

namespace common::Extension {

void SetAllBorderRadius(const ui::Element& element, float radius) {
    using enum ui::Corner;
    for (const auto corner : {TopLeft, TopRight, BottomLeft, BottomRight}) element.SetRadius(corner, radius);
}

void SetAllBorderWidth(const ui::Element& element, float width) {
    using enum ui::Side;
    for (const auto side : {Bottom, Left, Right, Top}) element.SetBorderWidth(side, width);
}

void SetAllMargins(const ui::Element& element, float margin) {
    using enum ui::Side;
    for (const auto side : {Top, Bottom, Left, Right}) element.SetMargin(side, margin);
}

}  // namespace common::Extension
