/*
 * Runs the program's frames and owns the scene objects. Step drives each frame in a fixed order:
 * time and input, handed-over calls, starts, updates, due tasks, then freeing what was destroyed.
 * Scene changes and quitting are only requested during a frame and carried out at its end, when no
 * component's hook is still running. A background load works through a scene's preloads over
 * several frames and ends in the same request.
 */
#include "engine/Application.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

/// What "Scenes/NAME.yaml" sets, by component. Without a readable file, every field has its default.
std::shared_ptr<const DataNode> ReadSceneFields(std::string_view sceneName) {
    static constexpr std::string_view Extensions[] = {".yaml"};
    auto fields = std::make_shared<DataNode>();
    if (const auto file = Resources::Find(fmt::format("Scenes/{}", sceneName), Extensions)) {
        LogFailureOf([&] { *fields = file->ReadYaml(); });
    }
    return fields;
}

}  // namespace

Application::Application() {
    Service<Application*>() = this;
}

Application::~Application() {
    for (const auto& object : objects) object->Destroy();
    FreeWhatIsGone();
}

// Objects that outlive the scene come last, so that the log file is written after the scene has had its say.
// A hook may add objects and components, hence the indexes.
template <class Call, class Wanted>
void Application::ForEachComponent(Call call, Wanted wanted) {
    for (const bool kept : {false, true}) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Objects are held by pointer, so this reference stays good when a hook adds objects
            // and the list grows.
            SceneObject& object = *objects[i];
            // The kept flag is tested again before each component, so an object whose flag changes
            // in a hook leaves this pass at once.
            for (std::size_t j = 0; object.kept == kept && j < object.components.size(); ++j) {
                Component& component = *object.components[j];
                if (wanted(component) && !component.IsGone()) LogFailureOf([&] { call(component); });
            }
        }
    }
}

template <class Call>
void Application::ForEachComponent(Call call) {
    ForEachComponent(call, [](const Component&) { return true; });
}

void Application::DefineScene(std::string name, SceneDefinition definition) {
    scenes.insert_or_assign(std::move(name), std::move(definition));
}

void Application::OpenScene(std::string_view name) {
    // Looked up first, so that an unknown name throws while the old scene is still whole.
    const SceneDefinition& definition = DefinitionOf(name);
    sceneName = name;
    requestedScene.reset();
    // A load still under way would otherwise ask for its own scene later and replace this one.
    backgroundLoad.Cancel();

    for (const auto& object : objects) {
        if (!object->kept) object->Destroy();
    }
    FreeWhatIsGone();

    // Must be read before the build, because AddObject hands these fields to each new object.
    sceneFields = ReadSceneFields(sceneName);
    LogFailureOf([&] { definition.build(*this); });
}

void Application::Step() {
    if (paused || hasQuit) return;
    // Forgetting the last frame's time makes the first frame after the break measure zero instead
    // of the whole absence.
    if (!focused && !runInBackground) return lastFrameAt.reset();

    auto& scheduler = Service<Scheduler>();
    scheduler.BeginFrame(MeasureFrame());
    Service<Input>().BeginFrame();
    RunHandedOverCalls();

    // Most frames start nothing, and then need not look.
    if (std::exchange(Component::mayAwaitStart, false)) {
        ForEachComponent(
            [](Component& component) {
                // Set before the call, so a component whose OnStart fails is not started again
                // every frame.
                component.started = true;
                component.OnStart();
            },
            [](const Component& component) { return component.enabled && !component.started; });
    }
    // A component added during these updates has not started yet, so its first update comes in a
    // later frame.
    ForEachComponent([](Component& component) { component.OnUpdate(); },
                     [](const Component& component) {
                         return component.enabled && component.started && component.updatesEachFrame;
                     });
    scheduler.RunDueWork();
    FreeWhatIsGone();

    // The name is copied because OpenScene clears requestedScene while it still needs the name.
    if (requestedScene) OpenScene(std::string{*requestedScene});
    if (quitRequested) Quit();
}

void Application::SetPaused(bool value) {
    if (hasQuit || std::exchange(paused, value) == value) return;
    if (!paused) lastFrameAt = Service<Clock>().Uptime();  // the time away is not frame time
    ForEachComponent([&](Component& component) { component.OnPause(value); });
}

void Application::SetFocused(bool value) {
    if (hasQuit || std::exchange(focused, value) == value) return;
    ForEachComponent([&](Component& component) { component.OnFocus(value); });
}

void Application::Quit() {
    // Set before the hooks run, so a hook that calls Quit again does not start a second round.
    if (std::exchange(hasQuit, true)) return;
    ForEachComponent([](Component& component) { component.OnQuit(); });
}

SceneObject& Application::AddObject(std::string name) {
    return *objects.emplace_back(std::make_unique<SceneObject>(std::move(name), sceneFields));
}

void Application::LoadScene(std::string_view name) {
    DefinitionOf(name);  // an unknown name fails here, where it was asked for
    // A later request in the same frame replaces this one.
    requestedScene = name;
}

std::shared_ptr<SceneLoad> Application::LoadSceneInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    // Only one background load runs at a time. The caller of an earlier one keeps its SceneLoad,
    // but its progress stops.
    backgroundLoad.Cancel();
    backgroundLoad.Spawn(Preload(std::string{name}, load));
    return load;
}

const SceneDefinition& Application::DefinitionOf(std::string_view name) const {
    const auto scene = scenes.find(name);
    if (scene == scenes.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return scene->second;
}

Task<> Application::Preload(std::string name, std::shared_ptr<SceneLoad> load) {
    const auto& preloads = DefinitionOf(name).preloads;
    for (const auto& preload : preloads) {
        // Waiting before each preload gives every one a frame of its own.
        co_await NextFrame();
        LogFailureOf(preload);
        // With three preloads each adds a quarter of HeldProgress, and the line after the loop
        // sets the exact value. There it waits until the caller sets mayActivate.
        load->progress += SceneLoad::HeldProgress / static_cast<float>(preloads.size() + 1);
    }
    co_await NextFrame();
    load->progress = SceneLoad::HeldProgress;

    while (!load->mayActivate) co_await NextFrame();
    load->progress = 1;
    LoadScene(name);
}

TimeSpan Application::MeasureFrame() {
    const TimeSpan now = Service<Clock>().Uptime();
    // With no earlier frame on record the result is zero. With one at 10.00 s and now at 10.02 s
    // it is 0.02 s.
    return now - std::exchange(lastFrameAt, now).value_or(now);
}

void Application::FreeWhatIsGone() {
    // Tasks first: what they hold may still point into their owners.
    Service<Scheduler>().DropEndedWork();
    FreeDestroyedObjects();
    // Going backwards, an erase shifts only objects that were already looked at.
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (!objects[i]->IsGone()) continue;
        // Moved out first, so the object is destroyed after the list is in order again, in case
        // its destruction leads back here.
        const auto object = std::move(objects[i]);
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    FreeDestroyedObjects();
}

}  // namespace engine
