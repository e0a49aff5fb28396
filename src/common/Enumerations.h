#pragma once

// The enumerations that both stories use. Their numbers are written into save files.

namespace common {

/// The language of a story. `compliance` is the Chinese edition that the phone stores ship.
enum class ELanguage { Null = 0, zh_CN = 1, en = 2, compliance = 3 };

/// What a bubble shows.
enum class EMessageType { Text = 0, Image = 1 };

/// How a waiting command resumes: it goes on, or its block is run from its index.
enum class ECommandContinueMode { OnlyContinue = 0, Execute = 1 };

}  // namespace common
