#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// Stage 5: the toggle row.
class St05_Input_02 : public ToggleInputBase {};

}  // namespace vn
