#pragma once
#include "game/presentation/TextureOffset.h"

namespace vn {

// A texture scroll that steps itself every frame.
class GlobalTextureOffset : public TextureOffset {
  public:
    void Update() override { Run(); }
};

}  // namespace vn
