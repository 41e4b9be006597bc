#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// Stage 6: clicks on every press and, having no clear_flg, matches again at every right check.
class St06_Input_01 : public ToggleInputBase {
  protected:
    const char* PressSound() const override { return "comm_input_03"; }
    bool HasClearFlag() const override { return false; }
};

}  // namespace vn
