#pragma once
#include <cstdint>

#include "game/stages/inputs/KeypadInput.h"

namespace vn {

// Stage 4: each key adds a weight to a sum, and the sum's digits are the code.
class St04_Input : public KeypadInput {
  public:
    std::int32_t math_input = 0;

    static int Weight(int num);
    // Keys whose weights add up to the code, each key once, as many as the pad checks after.
    std::vector<int> KeysFor(const std::string& code) const override;

  protected:
    void Accept(int num) override { math_input += Weight(num); }
    void BeforeCheck() override { input_text = std::to_string(math_input); }
    void OnReset() override { math_input = 0; }
    bool LocksMarkersOnClear() const override { return true; }
};

}  // namespace vn
