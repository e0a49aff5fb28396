/*
 * Attaches components to a scene object and ends them with it. The destructor marks all as gone
 * before freeing them, last attached first.
 */
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, std::shared_ptr<const DataNode> sceneFields)
    : name(std::move(name)), sceneFields(std::move(sceneFields)) {}

SceneObject::~SceneObject() {
    Destroy();
    while (!components.empty()) components.pop_back();
}

void SceneObject::Destroy() {
    MarkGone();
    for (const auto& component : components) component->MarkGone();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.host = this;
    Component::mayAwaitStart = true;
    // The component is already listed and has its host, so `OnCreate` can use both. If it throws,
    // the component stays attached.
    LogFailureOf([&] { attached.OnCreate(); });
    return attached;
}

}  // namespace engine
