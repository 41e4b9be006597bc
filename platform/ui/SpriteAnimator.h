#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// Flips the art of the Sprite on its object through `frames` at `fps`. Without loop it stops on the
// last frame and raises on_finished.
class SpriteAnimator : public Component {
  public:
    std::vector<std::string> frames;  // art paths, as Sprite::art
    float fps = 12;
    bool loop = true;
    bool play_on_start = true;
    bool ignore_time_scale = false;
    EventList on_finished;

    void Play();  // from the first frame
    void Stop();  // stays on the frame it shows
    bool IsPlaying() const { return playing_; }
    int FrameIndex() const { return frame_; }

    void Start() override;
    void Update() override;

  private:
    void Show(int frame);

    bool playing_ = false;
    double elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace vn
