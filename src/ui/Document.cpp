/*
 * Shows one layout at a time on the surface's stage, and takes it down when another replaces it or
 * the component ends.
 */
#include "ui/Document.h"

#include "ui/qt/Runtime.h"
#include "ui/qt/Surface.h"

namespace ui {

Document::~Document() {
    root.Remove();
}

void Document::SetLayout(const Template& layout) {
    root.Remove();
    Surface* surface = Surface::Current();
    // The old layout is already gone at this point, so without a surface nothing is shown.
    if (!surface) return;

    // Comes before the new copy is made, so that it does not start with the previous layout's
    // colours.
    Runtime::Current()->ResetStyleSheet();
    root = layout.Instantiate();
    Element{&surface->Stage()}.Add(root);
    root.SetWidth(Percent(100));
    root.SetHeight(Percent(100));
}

void Document::AddStyleSheet(std::string_view path) {
    if (Runtime* runtime = Runtime::Current()) runtime->ApplyStyleSheet(path);
}

}  // namespace ui
