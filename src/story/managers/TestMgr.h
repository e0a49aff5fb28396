#pragma once

#include "engine/Component.h"

namespace story {

/// Lets a key skip the current wait: Left Shift, or Right Alt in the daily mode.
class TestMgr final : public engine::Component {
public:
    void Fields(auto& field) { field("allowMsgSkip", allowMsgSkip); }

    /// Scene files may set it, but whether skipping is allowed is for the story to say.
    bool allowMsgSkip = false;

private:
    void OnUpdate() override;
};

}  // namespace story
