#pragma once
#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// A keypad for any scene.
class Gimmic_Tenkey : public KeypadInput {};

}  // namespace vn
