#pragma once
#include "game/engine/GameOverPanel.h"

namespace vn {

// The game-over panel under the name the stage scenes use. The engine's panel already does all of
// it: the title fading in, the yes/no frame after it, the two-tap choice.
class UI_Gameover : public GameOverPanel {};

}  // namespace vn
