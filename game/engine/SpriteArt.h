#pragma once
#include <string>

#include "platform/ui/Sprite.h"

namespace vn {

// The game names a sprite's picture the way its art file is named: "btn_overyes_01" is
// ".../btn_overyes_01.svg". Switching the name keeps the picture's folder and file type.
std::string SpriteName(const Sprite& sprite);
void SetSpriteName(Sprite& sprite, const std::string& name);

}  // namespace vn
