#pragma once
#include <optional>

#include "platform/render/RenderBackend.h"

namespace vn {

// The part of the logical screen (720 x 1280, origin bottom-left) that no notch, rounded corner or
// home bar covers. Desktop and headless screens have none, so it is the whole screen unless a device
// layer, or a test, says otherwise.
class SafeArea {
  public:
    static RectF Get();
    // None goes back to the whole screen.
    static void Set(std::optional<RectF> area);
};

}  // namespace vn
