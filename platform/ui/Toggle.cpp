/*
 * Taps and direct calls both end in Set, which ignores an unchanged value and so raises on_change
 * only for real changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

namespace vn {

void Toggle::Start() {
    ShowCheckmark();
    // A second listener on the same button would flip the value twice per tap.
    if (wired_) return;
    wired_ = true;
    Button* button = Owner()->GetComponent<Button>();
    if (!button) button = Owner()->AddComponent<Button>();
    button->on_click.AddListener([this] { Tap(); });
}

void Toggle::Tap() {
    if (group != 0 && value) return;
    Set(!value);
}

void Toggle::Set(bool on) {
    if (on == value) return;
    value = on;
    ShowCheckmark();
    if (on && group != 0 && Owner()->Parent()) {
        for (GameObject* sibling : Owner()->Parent()->Children()) {
            if (sibling == Owner()) continue;
            Toggle* other = sibling->GetComponent<Toggle>();
            // Turning a sibling off searches no further, so this cannot recurse back. Its
            // on_change runs before this toggle's own.
            if (other && other->group == group) other->Set(false);
        }
    }
    on_change.Invoke();
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetActive(value);
}

}  // namespace vn
