/*
 * Provides the commands and the fixture that the story tests share. The fixture registers small
 * commands under the names used in YAML, and Load writes a story into the sandbox and keeps the
 * resulting flowchart in Trace. Commands reach that same Trace through Service, so they can record
 * what they did without knowing the test. Load has to come first, because it clears the lines and
 * replaces the flowchart of an earlier call.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Services.h"
#include "flowchart/CommandRegistry.h"
#include "flowchart/Conditions.h"
#include "flowchart/Flowchart.h"
#include "flowchart/SetOperation.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace flowchart {

/// What the commands of a test have done, in order.
struct Trace {
    std::vector<std::string> lines;
    // Kept here and not in the fixture so that Vanish can reach it from inside a command.
    std::unique_ptr<Flowchart> flowchart;
};

struct Say : Command, ILocalizable {
    void Fields(FieldReader& field) override { field("text", text); }
    void OnEnter() override {
        engine::Service<Trace>().lines.push_back(GetFlowchart().SubstituteVariables(text));
        // Continuing within OnEnter lets a row of Says run through without waiting for a frame.
        Continue();
    }
    // This is the key of the command's row in a table: item 2 is looked up as Say.2.
    std::string GetStringId() const override { return fmt::format("Say.{}", ItemId()); }
    std::string GetStandardText() const override { return text; }
    void SetStandardText(const std::string& standardText) override { text = standardText; }

    std::string text;
};

// Does not continue by itself, so its block rests here until a test calls Continue. A "timer" line
// would show that its delayed work outlived the command.
struct Hold : Command {
    void OnEnter() override {
        After(1s, [] { engine::Service<Trace>().lines.emplace_back("timer"); });
    }
    void OnStopExecuting() override { engine::Service<Trace>().lines.emplace_back("stopped"); }
};

struct Set : Command {
    void Fields(FieldReader& field) override { operation.Fields(field); }
    void OnEnter() override {
        operation.Apply();
        Continue();
    }

    SetOperation operation;
};

struct JumpIf : Command {
    void Fields(FieldReader& field) override {
        condition.Fields(field);
        field("targetBlock", targetBlock);
    }
    void OnEnter() override {
        if (!condition.Evaluate()) return Continue();
        // The target may be this same block, as in a loop, so the stop has to come first; after
        // Execute it would end the new run.
        StopParentBlock();
        targetBlock->Execute();
    }

    ConditionList condition;
    Block* targetBlock = nullptr;
};

struct Vanish : Command {
    void OnEnter() override {
        engine::Destroy(std::move(engine::Service<Trace>().flowchart));
        // Runs after the flowchart that owns this command was given to Destroy, so the command has
        // to remain callable until OnEnter returns.
        Continue();
    }
};

struct Throw : Command {
    void OnEnter() override { throw std::runtime_error("broken command"); }
};

// Closes lowers the marker's own indent, and Opens raises that of the commands after it.
template <bool Closes, bool Opens>
struct Marker : Command {
    bool CloseBlock() const override { return Closes; }
    bool OpenBlock() const override { return Opens; }
};

/// Loads story files that are made of the commands above.
class FlowchartTest : public testing::Test {
protected:
    FlowchartTest() {
        registry.Add<Say>("Say");
        registry.Add<Hold>("Hold");
        registry.Add<Set>("Set");
        registry.Add<JumpIf>("JumpIf");
        registry.Add<Vanish>("Vanish");
        registry.Add<Throw>("Throw");
        registry.Add<Marker<false, true>>("Open");
        registry.Add<Marker<true, true>>("Turn");
        registry.Add<Marker<true, false>>("Close");
        registry.AddEventHandler("OnDawn");
    }

    Flowchart& Load(std::string_view yaml) {
        // The names count up from story1 within a test. Tests rely on that when they match an
        // error's path or load the same story again.
        const std::string name = fmt::format("story{}", ++files);
        sandbox.AddResource(name + ".yaml", yaml);
        trace.lines.clear();
        // This destroys the previous flowchart, so references from an earlier Load end here. If
        // the story is refused, the exception leaves the old one in place.
        trace.flowchart = Flowchart::Load(name, registry);
        return *trace.flowchart;
    }

    // Members are set up in this order and torn down in reverse: the sandbox exists before Trace
    // is asked for, and the registry outlives the sandbox.
    CommandRegistry registry{"Test"};
    support::Sandbox sandbox;
    Trace& trace = engine::Service<Trace>();
    int files = 0;
};

}  // namespace flowchart
