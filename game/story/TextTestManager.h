#pragma once
#include <string>
#include <vector>

#include "game/engine/GameManager.h"

namespace vn {

// The controller of the story test scene (content/scenes/TextTest.json): the toolbar comes up, the
// first conversation starts on its own, and what the stage's tap handler saw of each line's gimmick
// code is kept, so a test can tell which codes a stage script would have acted on.
class TextTestManager : public GameManager {
  public:
    std::vector<std::string> seen_gimmic;  // text_gimmic as the stage's handler reads it, tap by tap

    Task SceneStart() override;
    void TapBtnAction() override;
};

}  // namespace vn
