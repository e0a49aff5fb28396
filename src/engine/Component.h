#pragma once

#include "engine/Object.h"

namespace engine {

class SceneObject;

/// A behaviour of a scene object. The engine calls its hooks in the order in which components were added; an
/// exception that leaves one is logged. Its tasks and subscriptions end with it.
class Component : public Object {
public:
    /// Known from `OnCreate` on.
    SceneObject& Host() const { return *host; }

    /// A disabled component gets neither `OnStart` nor `OnUpdate`.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) {
        enabled = value;
        if (enabled && !started) mayAwaitStart = true;
    }

protected:
    /// As soon as it has been added and its scene-set fields are read.
    virtual void OnCreate() {}
    /// Before its first `OnUpdate`, when all of the scene has been created.
    virtual void OnStart() {}
    /// Each frame. A component without one of its own is asked once, and then left out of the frames.
    virtual void OnUpdate() { updatesEachFrame = false; }
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Application;

    /// Whether a component may have been added or enabled since the engine last started those that wait for it.
    static inline bool mayAwaitStart = true;

    SceneObject* host = nullptr;
    bool enabled = true;
    bool started = false;
    bool updatesEachFrame = true;
};

}  // namespace engine
