#pragma once
#include <string>

#include "game/engine/ToolbarView.h"
#include "platform/ui/Label.h"

namespace vn {

// The stage toolbar: the top bar (menu, hint, where the player stands, the item boxes), the bottom
// bar with the text and character frames, and the move and action buttons. The groups are flat
// fields, the same ones the scene controllers switch through the toolbar port.
class UI_Toolbar : public ToolbarView {
  public:
    Ref<GameObject> menu;
    Ref<GameObject> hint;
    Ref<GameObject> location_frame;
    Ref<Label> location_label;
    bool use_safeArea = true;

    // Lays the bars out, readies their fades and hides the bars, both button groups and the text frame.
    void Init() override;
    void ChangeLocationLabel(const std::string& text) override;

    // Stage scenes leave room for the banner below the bottom bar and keep the top bar clear of the
    // safe area's lower inset; other scenes put the bars at the screen's edges.
    void Layout();
};

}  // namespace vn
