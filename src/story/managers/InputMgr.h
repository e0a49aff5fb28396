#pragma once

#include "common/SingletonMono.h"
#include "story/managers/GameMgr.h"

namespace story {

/// The main story's place for the mouse wheel.
class InputMgr final : public common::SingletonMono<InputMgr> {
public:
    void Fields(auto& field) { field("scrollWheelSensitivity", scrollWheelSensitivity); }

    float scrollWheelSensitivity = 100;

private:
    void OnUpdate() override {
        if (GameMgr::IsLoadOver()) HandleScrollWheel();
    }

    /// Nothing to add: this story's scroll views follow the wheel by themselves.
    void HandleScrollWheel() {}
};

}  // namespace story
