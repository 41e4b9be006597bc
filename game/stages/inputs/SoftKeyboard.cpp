/*
 * Builds a text on the label key by key and compares it with a list of answers. InitInput shows a
 * starting text, which the first key replaces.
 */
#include "game/stages/inputs/SoftKeyboard.h"

#include "game/stages/inputs/KeyboardText.h"
#include "game/util/PlaySe.h"

namespace vn {

void SoftKeyboard::InitInput() {
    init_flg = true;
    if (input_label) input_label->SetText(init_text);
}

void SoftKeyboard::TextInput(const std::string& text) {
    PlaySe("comm_input_05");
    const std::string key = TrimKeyText(text);
    if (!input_label) return;
    // Only the first key after InitInput clears the label; later keys are added to what is there.
    if (init_flg) {
        input_label->SetText("");
        init_flg = false;
    }
    input_label->SetText(input_label->text + key);
}

void SoftKeyboard::TextCheck() {
    const std::string typed = input_label ? input_label->text : std::string();
    for (const auto& answer : answer_text) {
        if (typed == answer && !clear.Empty()) {
            clear.Invoke();
            return;
        }
    }
    if (faild.Empty()) return;
    faild.Invoke();
    // Runs after the event, so faild handlers still see the wrong text.
    if (reset_flg) InitInput();
}

}  // namespace vn
