#pragma once
#include "game/presentation/PictureSwitcher.h"

namespace vn {

// Switches the texture a sprite draws.
class TextureController : public PictureSwitcher {
  public:
    std::string GetNowTexture() const { return NowName(); }
    int GetNowTextureNum() const { return NowNum(); }
};

}  // namespace vn
