#pragma once
#include "platform/engine/EngineWindow.h"

namespace vn {

// The SDL window: a WindowRenderer and an SdlInputSource over it. EngineOptions::open_window for the
// programs that show one.
OpenedWindow OpenSdlWindow(const WindowRequest& request);

}  // namespace vn
