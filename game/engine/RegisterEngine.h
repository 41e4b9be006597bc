#pragma once

namespace vn {

// The scene controllers, the scene managers, the button handlers and the panels they drive.
void RegisterEngineComponents();

}  // namespace vn
