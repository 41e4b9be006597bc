#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

// The stage toolbar as the scene controllers drive it: the top bar (item boxes, menu, hint), the
// bottom bar with the text and character frames, and the two button groups (move, action). The
// panels layer's toolbar replaces this with its layout and safe-area work.
class ToolbarView : public Component {
  public:
    Ref<GameObject> obj;
    Ref<GameObject> top;
    Ref<GameObject> bottom;
    Ref<GameObject> text_frame;
    Ref<GameObject> chara_frame;
    Ref<GameObject> move;
    Ref<GameObject> btn_left;
    Ref<GameObject> btn_right;
    Ref<GameObject> btn_center;
    Ref<GameObject> action;
    Ref<GameObject> btn_tap;
    Ref<GameObject> btn_back;
    Ref<GameObject> btn_close;

    // Both bars, both button groups and the text frame hidden.
    virtual void Init();
    // "action" shows the action buttons and hides the move buttons, "move" the reverse.
    void ChangeBtnMode(const std::string& mode);
    // Whether one button group took the other's place less than `seconds` ago: the two share the
    // spot, so a quick second tap meant for the group that left lands on the one that came.
    bool GroupsSwappedWithin(double seconds) const;
    // Shows the one action button named ("tap", "back", "close"); any other word hides all three.
    void ChangeBtnAction(const std::string& name);
    // Screen 0 shows "left", 1 "right", 2 "center" (stage 8 only); other screens none.
    void ChangeBtnMove(int screen);
    // Activates both bars and fades them in from alpha 0 over the seconds.
    void FadeBarsIn(float seconds);
    // Where the player stands, in the top bar; a toolbar without a label ignores it.
    virtual void ChangeLocationLabel(const std::string& text) { (void)text; }

  private:
    double swapped_at_ = -1;  // real time of the last swap; -1: never
};

}  // namespace vn
