#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/Label.h"

namespace vn {

// A keyboard whose text arrives whole from a text-input field (input_text holds the field's value).
class Gimmic_Keyboard : public Component {
  public:
    Ref<Label> input_label;
    std::string input_text;
    std::string init_text;
    std::vector<std::string> answer_text;
    EventList clear;
    EventList faild;

    void InitInput();
    void TextInput(const std::string& text);
    void TextCheck();
};

}  // namespace vn
