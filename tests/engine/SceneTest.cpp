/*
 * Pins down the order in which components are created, started, updated, continued and told to
 * quit, across scene changes and late additions, and shows that a background load waits for
 * permission. Probe writes its calls into a Trace that is shared through Service. TakeTrace hands
 * that list over and leaves an empty one, so an expectation covers what happened since the last
 * take. Time moves when a test runs frames on its Sandbox.
 */
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(std::string name) : name(std::move(name)) {}

    // Scene data replaces the constructor's name: the first test constructs its scene probe
    // without one, and Room.yaml supplies "room".
    void Fields(auto& field) { field("name", name); }
    void Note(std::string_view what) const { Service<Trace>().push_back(fmt::format("{} {}", name, what)); }

    void OnCreate() override { Note("created"); }
    void OnStart() override {
        Note("started");
        // Deferred from the start, this runs later in the same frame, after the updates.
        Defer([this] { Note("continued"); });
    }
    void OnUpdate() override { Note(KeyWentDown(Key::Return) ? "saw the key" : "updated"); }
    void OnQuit() override { Note("quit"); }

    std::string name;
};

Trace TakeTrace() {
    return std::exchange(Service<Trace>(), {});
}

TEST(Scenes, AFrameRunsInItsOrderAndAKeptObjectOutlivesTheScene) {
    support::Sandbox box;
    box.AddResource("Scenes/Room.yaml", "Probe: {name: room}");
    box.app.DefineScene("Room", {[](Application& app) { app.AddObject("Room").AddConfigured<Probe>("Probe", ""); }});
    auto& kept = box.app.AddObject("Kept");
    kept.KeepAcrossScenes();
    kept.Add<Probe>("kept");
    box.app.OpenScene("Room");

    Service<Input>().ReportKeyDown(Key::Return);
    // The request waits for the end of the frame: the old room still starts, updates and continues
    // before the new one is created.
    box.app.LoadScene("Room");
    box.Frames(1);
    // The kept object was created first, yet the scene's own object starts and updates ahead of
    // it.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("kept created", "room created", "room started", "kept started", "room saw the key",
                            "kept saw the key", "room continued", "kept continued", "room created"));

    box.app.RequestQuit();
    // Three frames are run but one frame's work is traced: quitting follows the first, and nothing
    // is updated after it.
    box.Frames(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("room started", "room updated", "kept updated", "room continued", "room quit",
                                         "kept quit"));
}

TEST(Scenes, AComponentAddedOrEnabledLaterStartsInTheNextFrame) {
    support::Sandbox box;
    auto& object = box.app.AddObject("Room");
    object.Add<Probe>("first");
    box.Frames(2);
    TakeTrace();

    object.Add<Probe>("added");
    auto& waiting = object.Add<Probe>("waiting");
    // Disabled before its first frame, the component has been created but must neither start nor
    // update until it is enabled.
    waiting.SetEnabled(false);
    box.Frames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("added created", "waiting created", "added started", "first updated",
                                         "added updated", "added continued", "first updated", "added updated"));

    waiting.SetEnabled(true);
    box.Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("waiting started", "first updated", "added updated", "waiting updated",
                                         "waiting continued"));
}

TEST(Scenes, ABackgroundLoadRestsUntilItMayActivate) {
    support::Sandbox box;
    int preloads = 0;
    box.app.DefineScene("Next", {[](Application&) {}, {[&] { ++preloads; }}});

    const auto load = box.app.LoadSceneInBackground("Next");
    box.Run(1s);
    EXPECT_EQ(preloads, 1);
    // Progress rests at 0.9: the preload has run, but the scene has not been opened and waits for
    // AllowActivation.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(box.app.SceneName(), "");

    load->AllowActivation();
    box.Frames(1);
    EXPECT_EQ(box.app.SceneName(), "Next");
}

}  // namespace
