/*
 * Puts the scene's panels into their starting state in one fixed order, skipping those left empty.
 */
#include "game/engine/UIManager.h"

namespace vn {

void UIManager::InitUI() {
    if (ToolbarView* t = tool.Get()) t->Init();
    if (ClearPanel* c = clear.Get()) c->Init();
    if (PanelView* m = menu.Get()) m->Init();
    if (PanelView* j = joint.Get()) j->Init();
    if (UI_Hint* h = hint.Get()) h->Init();
    if (UI_Fade* f = fade.Get()) f->Init();
}

}  // namespace vn
