/*
 * Keeps the latest field value apart from the label and compares it with a list of answers. Each
 * new text replaces the old one.
 */
#include "game/stages/inputs/Gimmic_Keyboard.h"

#include "game/stages/inputs/KeyboardText.h"

namespace vn {

void Gimmic_Keyboard::InitInput() {
    if (input_label) input_label->SetText("");
}

void Gimmic_Keyboard::TextInput(const std::string& text) {
    if (!text.empty()) input_text = TrimKeyText(text);
}

void Gimmic_Keyboard::TextCheck() {
    input_text = TrimKeyText(input_text);
    for (const auto& answer : answer_text) {
        // A match while clear is empty goes on to the failure path.
        if (input_text == answer && !clear.Empty()) {
            clear.Invoke();
            return;
        }
    }
    if (faild.Empty()) return;
    faild.Invoke();
    if (input_label) input_label->SetText(init_text);
    input_text.clear();
}

}  // namespace vn
