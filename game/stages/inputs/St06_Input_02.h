#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// Stage 6: the second toggle row.
class St06_Input_02 : public ToggleInputBase {};

}  // namespace vn
