/*
 * Shows or hides the panel's object and picks the number sprite's art when there is one.
 */
#include "game/engine/PanelView.h"

#include "game/engine/Activate.h"
#include "game/engine/GameEngine.h"
#include "game/engine/SpriteArt.h"

namespace vn {

void PanelView::Init() {
    if (Sprite* number = st_num_01.Get())
        SetSpriteName(*number, "stage_num_0" + std::to_string(GameEngine::stage_num() % 10));
}

void PanelView::Show(bool show) {
    Activate(obj, show);
}

}  // namespace vn
