#pragma once
#include <string>

#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace vn {

class Button;

// A one-field text entry: a tap on the object's Button focuses it, then typed text (the keyboard or
// the input method) goes in and Backspace takes the last character out; Return, a press elsewhere or
// the field going inactive ends the focus. `label` shows the text with a caret while focused, or
// the placeholder while empty. on_change fires on every edit.
class InputField : public Component {
  public:
    Ref<Label> label;
    std::string text;
    std::string placeholder;
    int max_characters = 200;
    Color placeholder_color{0.55f, 0.55f, 0.55f, 1};
    EventList on_change;

    bool IsFocused() const { return focused_; }
    void Focus();
    void SetText(std::string value);

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Show();
    bool Edit(const std::string& typed, bool backspace);

    bool focused_ = false;
    bool wired_ = false;
    Button* button_ = nullptr;
    Color text_color_;
    bool have_text_color_ = false;
};

}  // namespace vn
