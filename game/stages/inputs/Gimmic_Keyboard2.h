#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/Label.h"

namespace vn {

// A keyboard over a text the player edits in place; a key only tidies that text's end.
class Gimmic_Keyboard2 : public Component {
  public:
    Ref<Label> input_label;
    std::string init_text;
    std::vector<std::string> answer_text;
    EventList clear;
    EventList faild;

    void InitInput();
    void TextInput(const std::string& text);
    void TextCheck();
};

}  // namespace vn
