#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// The keypad family: a code entered digit by digit, lit on display markers (how many, never which),
// compared with the answer on key 100 or, with autocheck, after `input_max` keys. Key 101 resets.
// Up to input_max + 1 keys are taken, one more than the code is long.
class KeypadInput : public Component {
  public:
    static constexpr int kCheckKey = 100;
    static constexpr int kResetKey = 101;

    std::vector<Ref<GameObject>> tenkey_obj;
    std::vector<Ref<GameObject>> display_num;
    std::string input_text;
    std::string answer_text;
    std::int32_t input_cnt = 0;
    std::int32_t input_max = 4;
    bool autocheck = false;
    EventList clear;
    EventList faild;

    void TenkeyInput(int num);
    void TenkeyCheck();
    void TenkeyReset();
    void NumberDisplay();
    // The keys that enter `code`, in order: one key a digit; empty when no keys enter it. For tools
    // that play a pad as a player does.
    virtual std::vector<int> KeysFor(const std::string& code) const;

  protected:
    // What an accepted key adds to the entry: its digits, unless a member counts otherwise.
    virtual void Accept(int num) { input_text += std::to_string(num); }
    // Last words before the comparison.
    virtual void BeforeCheck() {}
    virtual void OnReset() {}
    // Members whose markers are pressable close them once the code is right.
    virtual bool LocksMarkersOnClear() const { return false; }
};

}  // namespace vn
