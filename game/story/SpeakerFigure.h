#pragma once
#include <string>
#include <vector>

#include "game/story/UI_Character.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace vn {

// A character standing in the room: while that character's portrait is up in a talk, the figure's
// pictures are hidden, so the character is never seen twice; they come back with the portrait gone.
class SpeakerFigure : public Component {
  public:
    // The speaker as the expressions name it: "scissors" stands for scissors_talk, scissors_smile, ...
    std::string speaker;

    void Start() override;
    void LateUpdate() override;

    bool Hidden() const { return hidden_; }

  private:
    bool PortraitShown() const;
    void Hide(bool hide);

    Ref<UI_Character> portraits_;
    std::vector<Ref<Sprite>> put_away_;  // the pictures this figure hid, to show again
    bool hidden_ = false;
};

}  // namespace vn
