#pragma once
#include "game/engine/ItemDataList.h"
#include "platform/core/Component.h"

namespace vn {

// The scene's item descriptions, authored once and only read.
class ItemSetting : public Component {
  public:
    ItemDataList data;
};

}  // namespace vn
