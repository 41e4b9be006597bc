#pragma once
#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// Stage 3: its display markers are pressable, and close once the code is right.
class St03_Input : public KeypadInput {
  protected:
    bool LocksMarkersOnClear() const override { return true; }
};

}  // namespace vn
