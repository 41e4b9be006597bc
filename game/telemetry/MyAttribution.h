#pragma once
#include "game/app/Singleton.h"

namespace vn {

// Connects the attribution SDK when its object starts. The ad manager makes it only after a usable
// start-up answer that switches attribution on, so at most once a run.
class MyAttribution : public Singleton<MyAttribution> {
  public:
    void Awake() override;
    void Start() override;
    void setup();
};

}  // namespace vn
