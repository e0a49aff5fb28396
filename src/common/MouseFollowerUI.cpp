/*
 * Looks up the image and rectangle once at start, then moves the rectangle to the pointer on each
 * update.
 */
#include "common/MouseFollowerUI.h"

#include "ui/canvas/Canvas.h"

namespace common {

using namespace ui::canvas;

void MouseFollowerUI::OnStart() {
    image = Host().Find<Image>();
    rectTransform = Host().Find<Rectangle>();
    if (!image) {
        engine::LogError("{}上缺少Image组件，请为它添加一个！", Host().Name());  // no image
        SetEnabled(false);
    } else if (!rectTransform) {
        engine::LogError("{}上缺少UI矩形！", Host().Name());  // no rectangle
        SetEnabled(false);
    } else if (!image->Picture()) {
        // Only a warning: the component stays enabled, but the image keeps its size.
        engine::LogWarning("请为{}的Image组件指定源图片！", Host().Name());  // no picture
    } else {
        image->SetNativeSize();
    }
}

void MouseFollowerUI::OnUpdate() {
    const Rectangle* parent = rectTransform ? rectTransform->Parent() : nullptr;
    if (!parent) return;
    const Canvas* canvas = rectTransform->FindUpwards<Canvas>();
    // Converted into the parent's space, where the rectangle is placed. Without a result the image
    // stays where it was.
    if (const auto pointer = parent->ScreenToLocal(PointerPosition(), canvas ? canvas->EventCamera() : nullptr)) {
        rectTransform->SetAnchoredPosition(*pointer);
    }
}

}  // namespace common
