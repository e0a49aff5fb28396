#pragma once

#include "common/SingletonMono.h"

namespace dlc {

/// While a chat is shown, scrolls the view under the pointer with the mouse wheel.
class DlcInputMgr final : public common::SingletonMono<DlcInputMgr> {
public:
    void Fields(auto& field) { field("scrollWheelSensitivity", scrollWheelSensitivity); }

private:
    void OnUpdate() override;

    /// Layout pixels for each step of the wheel.
    float scrollWheelSensitivity = 100;
};

}  // namespace dlc
