#pragma once

#include <map>
#include <optional>

#include "engine/Scene.h"
#include "engine/Services.h"

namespace engine {

/// One run of the game: its services, its scene and its frames. The program around it decides when a frame happens.
/// Destroying it is like killing the process: no component is told.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // For the program around it.

    /// Before the first scene is loaded: `Provide<Clock>(virtualClock)`.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return services.Provide(std::move(service));
    }

    void DefineScene(std::string name, SceneDefinition definition);
    /// Loads a scene at once. Only between frames.
    void OpenScene(std::string_view name);
    /// Runs one frame, unless the application is paused or has quit.
    void Step();
    void SetPaused(bool value);
    void SetFocused(bool value);
    /// Tells the components that the application quits, once. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    // For the game.

    SceneObject& AddObject(std::string name);
    const std::string& SceneName() const { return sceneName; }
    /// Replaces the scene at the end of this frame or, between frames, of the next.
    void LoadScene(std::string_view name);
    bool IsSceneLoadPending() const { return requestedScene.has_value(); }
    /// Prepares a scene over the next frames, and holds it back until its activation is allowed.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
    /// Quits at the end of this frame or, between frames, of the next.
    void RequestQuit() { quitRequested = true; }

    bool IsPaused() const { return paused; }
    bool IsFocused() const { return focused; }

    int targetFrameRate = 60;
    /// Above 0, frames follow the display: one for that many refreshes.
    int vSyncCount = 1;
    /// Whether frames go on without the focus.
    bool runInBackground = true;
    /// True only inside an authoring tool, and none of our programs is one.
    bool isEditor = false;

private:
    const SceneDefinition& DefinitionOf(std::string_view name) const;
    Task<> Preload(std::string name, std::shared_ptr<SceneLoad> load);
    TimeSpan MeasureFrame();
    void FreeWhatIsGone();
    template <class Call>
    void ForEachComponent(Call call);
    /// Only those that `wanted`, which is asked first, since it is cheaper than asking whether a component is gone.
    template <class Call, class Wanted>
    void ForEachComponent(Call call, Wanted wanted);

    Services services;
    std::map<std::string, SceneDefinition, std::less<>> scenes;
    std::string sceneName;
    std::shared_ptr<const DataNode> sceneFields = std::make_shared<DataNode>();
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::optional<std::string> requestedScene;
    Scope backgroundLoad;
    std::optional<TimeSpan> lastFrameAt;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool hasQuit = false;
};

/// The running application.
inline Application& App() {
    return *Service<Application*>();
}

}  // namespace engine
