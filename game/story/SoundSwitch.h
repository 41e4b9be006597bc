#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace vn {

// The menu's sound on/off switch: a tap on this object's Button turns the game's sound off or back
// on at once and keeps the choice; the caption says which it is now.
class SoundSwitch : public Component {
  public:
    Ref<Label> caption;
    std::string on_text = "サウンド：オン";
    std::string off_text = "サウンド：オフ";

    void Toggle();

    void Awake() override;
    void OnEnable() override;

  private:
    void ShowState();
};

}  // namespace vn
