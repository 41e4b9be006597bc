#pragma once

namespace vn {

// Registers every component type of the game with the registry.
void RegisterGameComponents();

}  // namespace vn
