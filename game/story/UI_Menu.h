#pragma once
#include "game/engine/PanelView.h"
#include "platform/ui/Label.h"

namespace vn {

// The in-stage menu: the stage number, the stage's title and the way back to the title or the select
// screen. The scene controller opens and closes it (with the ads around it).
class UI_Menu : public PanelView {
  public:
    Ref<GameObject> close;
    Ref<Label> title_label;

    void MenuChange(bool show) { Show(show); }
};

}  // namespace vn
