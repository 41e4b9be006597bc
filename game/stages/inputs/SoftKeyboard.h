#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/Label.h"

namespace vn {

// An on-screen keyboard that types into a label; any of the answers opens it.
class SoftKeyboard : public Component {
  public:
    Ref<Label> input_label;
    std::string init_text;
    bool reset_flg = false;
    std::vector<std::string> answer_text;
    bool init_flg = false;
    EventList clear;
    EventList faild;

    void InitInput();
    void TextInput(const std::string& text);
    void TextCheck();

    void Start() override { InitInput(); }
};

}  // namespace vn
