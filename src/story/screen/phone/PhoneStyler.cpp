/*
 * Applies sizes designed for the reference width to elements, found by name or passed directly,
 * and scales them to the screen.
 */
#include "story/screen/phone/PhoneStyler.h"

#include "common/Extension.h"

namespace story {

void PhoneStyler::operator()(std::initializer_list<std::string_view> names, const PhoneStyle& style) const {
    for (const std::string_view name : names) Apply(root.Find(name), style);
}

void PhoneStyler::Apply(const ui::Element& element, const PhoneStyle& style) const {
    // The test is for presence, not for a nonzero number, so an explicit 0 is written too. At
    // width 360, a size of 30 becomes 30 * (360 / 720) = 15.
    if (style.fontSize) element.SetFontSize(metrics.Scaled(*style.fontSize));
    if (style.radius) common::Extension::SetAllBorderRadius(element, metrics.Scaled(*style.radius));
    if (style.border) common::Extension::SetAllBorderWidth(element, metrics.Scaled(*style.border));
    if (style.margins) common::Extension::SetAllMargins(element, metrics.Scaled(*style.margins));
}

}  // namespace story
