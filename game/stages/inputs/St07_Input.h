#pragma once
#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// Stage 7: the keypad.
class St07_Input : public KeypadInput {};

}  // namespace vn
