#pragma once

#include <string_view>

#include "engine/Component.h"
#include "ui/Element.h"
#include "ui/Template.h"

namespace ui {

/// The component that shows a scene's layout in the window, for as long as it lives.
class Document final : public engine::Component {
public:
    ~Document() override;

    /// Replaces what is shown by a fresh copy of `layout`, which fills the window.
    void SetLayout(const Template& layout);
    Element Root() const { return root; }

    /// Gives the layouts' `Theme` the colours of a style sheet, such as "UITheme/WhiteTheme", until another layout is
    /// set.
    void AddStyleSheet(std::string_view path);

private:
    Element root;
};

}  // namespace ui
