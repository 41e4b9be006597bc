#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace vn {

// A panel the scene controllers only open and close (menu, joint screen, backlog, trophies), with the
// stage number sprite the menu and joint panels carry. The panels layer replaces it panel by panel.
class PanelView : public Component {
  public:
    Ref<GameObject> obj;
    Ref<Sprite> st_num_01;  // none: the panel shows no stage number

    // The stage number sprite becomes "stage_num_0" + the stage number's last digit.
    void Init();
    void Show(bool show);
    // Whether the way to the next stage is offered; only the joint panel has one.
    virtual void OfferNext(bool available) { (void)available; }
};

}  // namespace vn
