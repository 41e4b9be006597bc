#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vn {

// The close-up views: children of this object, each parked out of view where it was authored and
// brought to this object's place when shown. A stack of open views serves the back button.
class UpscreenManager : public Component {
  public:
    std::vector<Ref<GameObject>> objects;
    std::vector<Vec3> positions;       // each view's parking place
    std::vector<std::string> up_data;  // open views, oldest first
    std::string now_up;
    std::string prev_up;
    Ref<GameObject> blocker;  // swallows taps on the close-ups while active
    Ref<GameObject> limiter;

    // Open/closed (or moved/not moved) pairs inside the close-ups.
    std::vector<Ref<GameObject>> sc00_bag_open, sc01_can_open, sc01_box_open, sc02_office_open, sc02_box_open,
        sc03_window_open, sc03_vase_move, sc03_bag_open, sc03_cushion_01_open, sc03_cushion_02_open,
        sc03_cushion_03_open, sc04_locker_open, sc04_bag_open, sc04_flog, sc05_switch_open, sc05_drawer_open,
        sc06_chest_open, sc06_drawer_01_open, sc06_drawer_02_open, sc06_box_open, sc08_storage_open;

    void InitUpscreen();
    void UpscreenSet();
    void Show(const std::string& name);
    void Change(const std::string& name);
    void Back();
    void Close();
    // Whether a registered view bears that name.
    bool Knows(const std::string& name) const;

  private:
    void UpscreenEnable(const std::string& name);
    void UpscreenDisable(const std::string& name);
    void Register(GameObject* view);
};

}  // namespace vn
