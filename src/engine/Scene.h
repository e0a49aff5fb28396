#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Log.h"

namespace engine {

/// A named holder of components, which can find one another through it.
class SceneObject final : public Object {
public:
    SceneObject(std::string name, std::shared_ptr<const DataNode> sceneFields);
    ~SceneObject() override;

    const std::string& Name() const { return name; }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Adds a component whose `Fields` are read from what "Scenes/NAME.yaml" has under `key`. A mistake is logged.
    template <std::derived_from<Component> T, class... Args>
    T& AddConfigured(std::string_view key, Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        LogFailureOf([&] {
            if (const DataNode* fields = sceneFields->Find(key)) ReadValue(*fields, *component);
        });
        return static_cast<T&>(Attach(std::move(component)));
    }

    /// The components that are a T, which may be an interface, in component order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsGone()) found.push_back(match);
        }
        return found;
    }

    /// The first of them, or null.
    template <class T>
    T* Find() const {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Lets the object and its components outlive their scene.
    void KeepAcrossScenes() { kept = true; }
    /// The object and its components read as gone at once, and are freed at the end of the frame.
    void Destroy();

private:
    friend class Application;

    Component& Attach(std::unique_ptr<Component> component);

    std::string name;
    std::shared_ptr<const DataNode> sceneFields;
    std::vector<std::unique_ptr<Component>> components;
    bool kept = false;
};

class Application;

/// How a scene is made.
struct SceneDefinition {
    /// Adds the scene's objects, with `Application::AddObject`.
    std::function<void(Application&)> build;
    /// Optional work that makes the scene start sooner. A background load does one piece in each frame.
    std::vector<std::function<void()>> preloads = {};
};

/// A scene that is being loaded in the background.
class SceneLoad {
public:
    static constexpr float HeldProgress = 0.9f;

    /// From 0 to 1. It rests at `HeldProgress` until activation is allowed.
    float Progress() const { return progress; }
    void AllowActivation() { mayActivate = true; }

private:
    friend class Application;

    float progress = 0;
    bool mayActivate = false;
};

}  // namespace engine
