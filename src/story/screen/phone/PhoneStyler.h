#pragma once

#include <initializer_list>
#include <optional>

#include "story/screen/phone/PhoneMetrics.h"
#include "ui/Element.h"

namespace story {

/// Sizes as designed for the reference width. What is left out stays as the layout has it.
struct PhoneStyle {
    std::optional<float> fontSize{};
    std::optional<float> radius{};
    std::optional<float> border{};
    std::optional<float> margins{};
};

/// Gives the elements of a phone screen their styles, scaled to its width.
class PhoneStyler {
public:
    explicit PhoneStyler(ui::Element root) : root(std::move(root)) {}

    void operator()(std::initializer_list<std::string_view> names, const PhoneStyle& style) const;
    void Apply(const ui::Element& element, const PhoneStyle& style) const;

private:
    ui::Element root;
    PhoneMetrics metrics = PhoneMetrics::OfScreen();
};

}  // namespace story
