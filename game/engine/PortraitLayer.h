#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

// The speakers' portraits above the text frame, as far as the scene controllers touch them: hiding
// them when a text closes, and the coins' shared body the back button puts away. The story layer's
// portrait placement replaces it.
class PortraitLayer : public Component {
  public:
    std::vector<Ref<GameObject>> portraits;
    Ref<GameObject> chara_coins_body;

    // "all" hides every portrait; this layer keeps no positions, so other words hide nothing.
    virtual void CharacterHide(const std::string& position);
};

}  // namespace vn
