#pragma once

namespace vn {

// Registers every component type of the engine layer with the registry (physics, input, UI).
void RegisterPlatformComponents();

}  // namespace vn
