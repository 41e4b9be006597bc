/*
 * Uses the label itself as the entry, so there is no separate copy of the text.
 */
#include "game/stages/inputs/Gimmic_Keyboard2.h"

#include "game/stages/inputs/KeyboardText.h"

namespace vn {

void Gimmic_Keyboard2::InitInput() {
    if (input_label) input_label->SetText("");
}

void Gimmic_Keyboard2::TextInput(const std::string& text) {
    // The argument only decides whether to act; what gets trimmed is the label's text.
    if (!text.empty() && input_label) input_label->SetText(TrimKeyText(input_label->text));
}

void Gimmic_Keyboard2::TextCheck() {
    if (!input_label) return;
    input_label->SetText(TrimKeyText(input_label->text));
    for (const auto& answer : answer_text) {
        if (input_label->text == answer && !clear.Empty()) {
            clear.Invoke();
            return;
        }
    }
    if (faild.Empty()) return;
    faild.Invoke();
    // This also becomes the text that the next check compares, unless it is edited first.
    input_label->SetText(init_text);
}

}  // namespace vn
