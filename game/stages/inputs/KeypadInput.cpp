/*
 * Collects key presses into a text and a count, shows the count on markers and compares the text
 * with the answer. Derived pads change single steps through the virtual hooks, while the order of
 * steps stays here.
 */
#include "game/stages/inputs/KeypadInput.h"

#include "game/util/MyExtention.h"
#include "platform/ui/Widget.h"

namespace vn {
namespace {

void SetMarker(const Ref<GameObject>& marker, bool lit) {
    if (!marker) return;
    if (auto* widget = marker->GetComponent<Widget>()) widget->SetEnabled(lit);
}

}  // namespace

void KeypadInput::TenkeyInput(int num) {
    if (num == kResetKey) {
        TenkeyReset();
        return;
    }
    if (num == kCheckKey) {
        TenkeyCheck();
        return;
    }
    // With input_max 4 and no autocheck, a fifth key is taken and a sixth is ignored. With
    // autocheck, the fourth key triggers the comparison.
    if (input_cnt <= input_max) {
        ++input_cnt;
        Accept(num);
        NumberDisplay();
    }
    if (autocheck && input_cnt == input_max) TenkeyCheck();
}

void KeypadInput::NumberDisplay() {
    if (display_num.empty()) return;
    for (const auto& marker : display_num) SetMarker(marker, false);
    for (int i = 0; i < input_cnt && i < int(display_num.size()); ++i) SetMarker(display_num[i], true);
}

void KeypadInput::TenkeyReset() {
    input_cnt = 0;
    input_text.clear();
    OnReset();
    for (const auto& marker : display_num) SetMarker(marker, false);
}

void KeypadInput::TenkeyCheck() {
    // Runs first so that a derived pad can still change the entry before it is compared.
    BeforeCheck();
    if (input_text == answer_text) {
        if (LocksMarkersOnClear())
            for (const auto& marker : display_num)
                if (marker) MyExtention::SetCollider(marker->GetComponent<Component>(), false);
        clear.Invoke();
        return;
    }
    // The reset comes before the event, so faild handlers see an empty entry. Without autocheck
    // the wrong entry stays until a reset.
    if (autocheck) TenkeyReset();
    faild.Invoke();
}

std::vector<int> KeypadInput::KeysFor(const std::string& code) const {
    std::vector<int> keys;
    for (char c : code) {
        // One character that is not a digit voids the whole result: "407" gives 4, 0, 7, but "12a"
        // gives nothing.
        if (c < '0' || c > '9') return {};
        keys.push_back(c - '0');
    }
    return keys;
}

}  // namespace vn
