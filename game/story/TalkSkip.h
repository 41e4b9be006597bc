#pragma once
#include "platform/core/Component.h"

namespace vn {

class GameManager;

// The text frame's skip button, shown beside the tap button while a talk runs: one press takes the
// talk to its last line at once, as a player tapping as fast as the frame allows would, so every
// line starts, goes into the backlog and raises its gimmick code for the stage, and the back button
// is left to close it.
class TalkSkip : public Component {
  public:
    void Skip();

    void Awake() override;

  private:
    GameManager* Game();
};

}  // namespace vn
