#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// Stage 2: the toggle row.
class St02_Input : public ToggleInputBase {};

}  // namespace vn
