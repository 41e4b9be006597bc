#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// Stage 1: the toolbox.
class St01_Input_02 : public ToggleInputBase {};

}  // namespace vn
