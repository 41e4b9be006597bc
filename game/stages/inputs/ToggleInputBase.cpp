/*
 * Keeps one counter per element, steps it on a press and shows it through the element's sprite,
 * colour, position or rotation. ToggleInput sorts check and reset keys from element presses; a
 * check joins the counters into a text and compares it with the answer. Start must run first,
 * since it sizes the counters.
 */
#include "game/stages/inputs/ToggleInputBase.h"

#include "game/util/MyExtention.h"
#include "game/util/PlaySe.h"
#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"

namespace vn {

void ToggleInputBase::Start() {
    input_num.assign(input_objs.size(), 0);
}

void ToggleInputBase::ToggleInput(int num) {
    if (const char* sound = PressSound()) PlaySe(sound);
    if (num == kResetKey) {
        TenkeyReset();
        return;
    }
    if (num == kCheckKey) {
        ToggleCheck();
        return;
    }
    if (num < 0 || num >= int(input_num.size())) {
        Log::Warn("ToggleInput: " + Owner()->Path() + " has no element " + std::to_string(num));
        return;
    }
    // Wraps before input_max: with 4, the values run 0, 1, 2, 3, 0.
    input_num[num] = input_num[num] + 1 >= input_max ? 0 : input_num[num] + 1;
    ToggleElement(num);
    if (autocheck) ToggleCheck();
}

// A value past the end of its colour or transform list leaves the look unchanged, yet still counts
// in the combination.
void ToggleInputBase::ToggleElement(int num) {
    if (num < 0 || num >= int(input_objs.size()) || num >= int(input_num.size()) || !input_objs[num]) return;
    GameObject* element = input_objs[num].Get();
    const int v = input_num[num];
    switch (mode) {
        case Mode::Sprite:
            if (auto* switcher = element->GetComponent<SpriteController>()) switcher->ChangeNum(v);
            break;
        case Mode::Color:
            if (auto* sprite = element->GetComponent<Sprite>(); sprite && v < int(change_color.size()))
                sprite->color = change_color[v];
            break;
        case Mode::Position:
            if (v < int(change_transform.size())) element->transform.SetLocalPosition(change_transform[v]);
            break;
        case Mode::Rotation:
            if (v < int(change_transform.size())) element->transform.SetLocalEuler(change_transform[v]);
            break;
    }
}

// Values join in element order with no separator: 1, 0, 2 gives "102".
std::string ToggleInputBase::Combination() const {
    std::string text;
    for (int v : input_num) text += std::to_string(v);
    return text;
}

void ToggleInputBase::ToggleCheck() {
    if (HasClearFlag() && clear_flg) return;
    if (Combination() == answer_text) {
        // Solved elements stop taking presses before the clear handlers run.
        for (const auto& element : input_objs)
            if (element) MyExtention::SetCollider(element->GetComponent<Component>(), false);
        clear.Invoke();
        if (HasClearFlag()) clear_flg = true;
        return;
    }
    if (RaisesFaild()) faild.Invoke();
}

// Redraws each element at 0 without running a check, even with autocheck on.
void ToggleInputBase::TenkeyReset() {
    for (std::size_t i = 0; i < input_num.size(); ++i) {
        input_num[i] = 0;
        ToggleElement(int(i));
    }
}

}  // namespace vn
