/*
 * Keeps an editable string fed by polled keyboard input and mirrors it into a label. Focus comes
 * from the button's click, while Update ends it or applies what was typed. SetText and typing both
 * go through Edit, so the length cap and the control character filter hold for either, and Show
 * then redraws the label from the current state.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Utf8.h"

namespace vn {

namespace {

// Typed text is shown, never read as the label's colour markup.
std::string Displayed(const std::string& text) {
    // ParseMarkup looks for a tag only at '[', so replacing that one is enough and ']' can stay.
    std::string out;
    for (char c : text) {
        if (c == '[')
            out += "\xEF\xBC\xBB";  // a full-width bracket
        else
            out += c;
    }
    return out;
}

}  // namespace

void InputField::Start() {
    if (!wired_) {
        wired_ = true;
        button_ = Owner()->GetComponent<Button>();
        if (!button_) button_ = Owner()->AddComponent<Button>();
        button_->on_click.AddListener([this] { Focus(); });
    }
    Show();
}

void InputField::Focus() {
    focused_ = true;
    Show();
}

void InputField::SetText(std::string value) {
    text.clear();
    // Listeners of on_change are not called from here; Update alone invokes it.
    Edit(value, false);
    Show();
}

void InputField::OnDisable() {
    if (!focused_) return;
    focused_ = false;
    Show();
}

void InputField::Update() {
    if (!focused_) return;
    const Input* input = Input::Current();
    if (!input) return;
    // A press on the field's own button is no press elsewhere, so tapping a focused field keeps
    // its focus.
    if (input->GetKeyDown(Key::Return) || (input->GetPointerDown() && !(button_ && button_->IsPressed()))) {
        focused_ = false;
        Show();
        return;
    }
    if (Edit(input->TypedText(), input->GetKeyDown(Key::Backspace))) {
        Show();
        on_change.Invoke();
    }
}

bool InputField::Edit(const std::string& typed, bool backspace) {
    const std::string before = text;
    if (backspace && !text.empty()) {
        // UTF-8 continuation bytes look like 10xxxxxx; stepping back over them reaches the lead
        // byte, so a three-byte kana goes as a whole.
        std::size_t at = text.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        text.erase(at);
    }
    int count = int(Utf8CodePointCount(text));
    for (const std::string& cp : Utf8CodePoints(typed)) {
        if (count >= max_characters) break;
        if (cp.size() == 1 && static_cast<unsigned char>(cp[0]) < 0x20) continue;  // no control characters
        text += cp;
        ++count;
    }
    return text != before;
}

void InputField::Show() {
    if (!label) return;
    if (!have_text_color_) {
        // Saved before the first tint, or the placeholder colour would be taken for the text
        // colour.
        text_color_ = label->color;
        have_text_color_ = true;
    }
    const bool empty = text.empty() && !focused_;
    label->color = empty ? placeholder_color : text_color_;
    label->SetText(empty ? placeholder : Displayed(text) + (focused_ ? "|" : ""));
}

}  // namespace vn
