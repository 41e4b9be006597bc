#pragma once
#include "platform/core/Component.h"

namespace vn {

class Label;
class Slider;

// The start-up loader of the "ServerCheck" scene: loads the settings document, then refreshes the
// ad catalogue, showing how far it has got as a percentage and a bar on its panel, which lies over
// the opening overlay while the loaders work. It lives as long as the scene, so the loaders finish
// whenever the overlay goes.
class AdTest : public Component {
  public:
    static constexpr double kCompletedSeconds = 0.5;  // "Completed!" stays this long

    Ref<GameObject> panel;
    Ref<Label> rate;
    Ref<Slider> progressbar;

    void Start() override;
    // Both loaders have finished.
    bool IsComplete() const { return complete_; }

  private:
    Task Load();
    void ShowProgress();

    bool complete_ = false;
};

}  // namespace vn
