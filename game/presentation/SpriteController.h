#pragma once
#include "game/presentation/PictureSwitcher.h"

namespace vn {

// Switches the pictures of a scene sprite (puzzle parts).
class SpriteController : public PictureSwitcher {
  public:
    std::string GetNowSprite() const { return NowName(); }
    int GetNowSpriteNum() const { return NowNum(); }
};

}  // namespace vn
