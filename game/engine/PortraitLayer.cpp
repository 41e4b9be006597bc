/*
 * Hides the portraits in one sweep and skips references that resolve to nothing.
 */
#include "game/engine/PortraitLayer.h"

namespace vn {

void PortraitLayer::CharacterHide(const std::string& position) {
    if (position != "all") return;
    for (const auto& portrait : portraits)
        if (GameObject* o = portrait.Get()) o->SetActive(false);
}

}  // namespace vn
