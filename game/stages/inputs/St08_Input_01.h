#pragma once
#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// Stage 8: the keypad.
class St08_Input_01 : public KeypadInput {};

}  // namespace vn
