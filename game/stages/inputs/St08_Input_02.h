#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// Stage 8: the toggle row.
class St08_Input_02 : public ToggleInputBase {};

}  // namespace vn
