#pragma once

#include "common/Toasts.h"
#include "story/managers/LocalizationMgr.h"

namespace story {

using Toasts = common::Toasts<LocalizationMgr>;

}  // namespace story
