#pragma once
#include <cstdint>

#include "game/app/Singleton.h"

namespace vn {

// Carries the stage number of the first scene that placed one across later scene loads; the fade
// manager reads it after each load to decide about an interstitial.
class StageManager : public Singleton<StageManager> {
  public:
    std::int32_t stageno = 0;

    void Awake() override { CheckInstance(); }
    void Start() override;
};

}  // namespace vn
