#pragma once
#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// Stage 5: the keypad.
class St05_Input_01 : public KeypadInput {};

}  // namespace vn
