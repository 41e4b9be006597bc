#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

// The game-over panel: its title fades in, then the yes/no buttons appear. A choice takes two taps:
// the first highlights the button ("btn_overyes_01" / "btn_overno_01"), the second confirms.
class GameOverPanel : public Component {
  public:
    Ref<GameObject> obj;
    Ref<TweenAlpha> title;
    Ref<GameObject> btn_frame;
    Ref<Sprite> btn_yes;
    Ref<Sprite> btn_no;

    Task GameOverShow();
    // "yes" lights the yes button and dims the no button, "no" the reverse.
    void ChangeBtn(const std::string& choice);
};

}  // namespace vn
