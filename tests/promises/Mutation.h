#pragma once

#include "promises/Seeds.h"

namespace promises {

/// The file after one to three accidents: of a disk, or of somebody with an editor.
std::string Mutated(std::string file, Dice& dice);

}  // namespace promises
