#pragma once

#include "common/SingletonMono.h"

namespace dlc {

/// Left Shift ends the shown window's wait, typing or reading, where its story allows that.
class DlcSkipMgr final : public common::SingletonMono<DlcSkipMgr> {
private:
    void OnUpdate() override;
};

}  // namespace dlc
