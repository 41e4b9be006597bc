#pragma once
#include "game/presentation/myFade.h"

namespace vn {

// myFade for a scene sprite rather than a UI image; the engine draws both with the same sprite, so
// only the name tells them apart in the scenes.
class myFadeSprite : public myFade {};

}  // namespace vn
