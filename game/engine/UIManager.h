#pragma once
#include "game/engine/ClearPanel.h"
#include "game/engine/GameOverPanel.h"
#include "game/engine/PanelView.h"
#include "game/engine/PortraitLayer.h"
#include "game/engine/StoryText.h"
#include "game/engine/ToolbarView.h"
#include "game/hint/HintTextDL.h"
#include "game/hint/UI_Hint.h"
#include "game/presentation/UI_Fade.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

// The scene's UI panels; a panel a scene does not use is left empty.
class UIManager : public Component {
  public:
    Ref<ToolbarView> tool;
    Ref<PanelView> menu;
    Ref<PanelView> joint;
    Ref<GameOverPanel> over;
    Ref<UI_Hint> hint;
    Ref<ClearPanel> clear;
    Ref<StoryText> text;
    Ref<PortraitLayer> chara;
    Ref<PanelView> log;
    Ref<PanelView> trophy;
    Ref<UI_Fade> fade;
    Ref<HintTextDL> text_dl;
    Ref<Component> text_event;

    // The toolbar, the clear panel, the menu, the joint panel, the hint panel and the fade, in that order.
    void InitUI();
};

}  // namespace vn
