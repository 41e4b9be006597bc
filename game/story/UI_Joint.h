#pragma once
#include "game/engine/PanelView.h"
#include "platform/ui/Label.h"

namespace vn {

// Between a cleared stage and the next one: the stage number, its title, and the next/retry/title
// buttons.
class UI_Joint : public PanelView {
  public:
    Ref<Label> title_label;
    Ref<GameObject> btn_next;

    void OfferNext(bool available) override;
};

}  // namespace vn
