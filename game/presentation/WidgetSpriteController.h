#pragma once
#include "game/presentation/PictureSwitcher.h"

namespace vn {

// Switches the picture of a UI sprite (portrait faces).
class WidgetSpriteController : public PictureSwitcher {
  public:
    std::string GetNowSprite() const { return NowName(); }
    int GetNowSpriteNum() const { return NowNum(); }
};

}  // namespace vn
