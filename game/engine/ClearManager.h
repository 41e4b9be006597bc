#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

// Records a cleared stage: the settings keep "ClearStage" + number (which unlocks the next stage on
// the select screen) and "LastStage"; the action log gets one "clearstage" record, posted a frame later.
class ClearManager : public Component {
  public:
    void StageSave();
    Task ServerSend();
};

}  // namespace vn
