#pragma once
#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// Stage 1: the can.
class St01_Input_01 : public KeypadInput {};

}  // namespace vn
