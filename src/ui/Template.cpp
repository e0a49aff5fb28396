/*
 * Compiles a layout file through the current Runtime and makes element trees from it on the
 * current Surface. Load needs the first and Instantiate the second; without them the result is
 * empty.
 */
#include "ui/Template.h"

#include "engine/Log.h"
#include "ui/qt/Runtime.h"
#include "ui/qt/Surface.h"

namespace ui {

Template Template::Load(std::string_view path) {
    Template loaded;
    if (Runtime* runtime = Runtime::Current()) {
        loaded.compiled = runtime->Compile(path);
    } else {
        engine::LogError("The layout \"{}\" needs a window", path);
    }
    return loaded;
}

Element Template::Instantiate() const {
    Surface* surface = Surface::Current();
    if (!compiled || !surface) return {};

    // Creation is split in two so that the parent can be set in between. Until release() below,
    // each early return also destroys the half-made tree.
    std::unique_ptr<QObject> made{compiled->beginCreate(compiled->engine()->rootContext())};
    if (!made) {
        engine::LogError("{}", compiled->errorString().toStdString());
        return {};
    }
    // The parent comes before the bindings are first evaluated, as they may speak of it.
    if (auto* item = qobject_cast<QQuickItem*>(made.get())) item->setParentItem(&surface->Wings());
    compiled->completeCreate();

    if (!qobject_cast<Box*>(made.get())) {
        engine::LogError("{}: the root of a layout must be an element", compiled->url().toLocalFile().toStdString());
        return {};
    }
    // Ownership leaves the unique_ptr here, so the surface has to be told of the root at once.
    auto* root = static_cast<Box*>(made.release());
    surface->KeepUntilAdded(*root);
    return Element{root};
}

void ReadValue(const engine::DataNode& node, Template& layout) {
    layout = Template::Load(node.AsString());
}

}  // namespace ui
