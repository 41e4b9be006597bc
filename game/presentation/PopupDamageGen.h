#pragma once
#include <string>

#include "game/presentation/BaseObject.h"

namespace vn {

// Pops a rising, fading text (whole or one character at a time) from pooled number texts.
class PopupDamageGen : public BaseObject {
  public:
    static constexpr int kMaxPopups = 20;

    Ref<GameObject> textobj;  // template carrying a NumberTextScript
    int count = 0;
    bool loop = true;

    void Init() { count = 0; }
    void Popup(float screen_x, float screen_y, const std::string& text, bool per_character, float scale);

  private:
    Task PopupTask(Vec3 at, std::string text, bool per_character, float scale);
};

}  // namespace vn
