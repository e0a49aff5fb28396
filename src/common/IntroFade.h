#pragma once

#include "engine/Task.h"
#include "ui/Element.h"

namespace common {

/// The desktop's intro: the studio's logo on its parent, then the title, which is the first child of `titleBack`.
/// It leaves all four hidden.
Task<> PlayIntroFade(ui::Element studioLogo, ui::Element titleBack);

/// Gives the two pictures the heights that go with their widths.
void FitIntroPictures(const ui::Element& studioLogo, const ui::Element& title);

/// Fades an element in over 1 s, holds it for 0.5 s and fades it out over 1 s.
Task<> FadeInAndOut(ui::Element picture);

}  // namespace common
