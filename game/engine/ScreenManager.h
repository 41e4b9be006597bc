#pragma once
#include <vector>

#include "game/engine/ScreenSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vn {

// Shows one screen of the room at a time by swapping the screen objects into the centre.
class ScreenManager : public Component {
  public:
    std::vector<ScreenSetting> settings;
    Vec3 center_pos;
    int now_screen = 0;
    int prev_screen = 0;
    Ref<GameObject> blocker;  // swallows taps on the screens while active
    Ref<GameObject> limiter;
    Ref<GameObject> sc00_star;
    float sc00_counter = 0;
    std::vector<Ref<GameObject>> sc03_window_open;
    std::vector<Ref<GameObject>> sc02_office_open;

    void InitScreen();
    // The shown screen and screen n swap places; no animation. False for a screen the room lacks.
    bool ScreenMove(int n);

  private:
    GameObject* ScreenObject(int n) const;
};

}  // namespace vn
