#pragma once
#include "game/stages/inputs/ToggleInputBase.h"

namespace vn {

// A toggle row for any scene: a button sound on every press, no clear_flg, and a mismatch raises
// nothing.
class Gimmic_ToggleObject : public ToggleInputBase {
  protected:
    const char* PressSound() const override { return "common_btn02"; }
    bool HasClearFlag() const override { return false; }
    bool RaisesFaild() const override { return false; }
};

}  // namespace vn
