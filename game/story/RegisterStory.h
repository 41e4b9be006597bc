#pragma once

namespace vn {

// The story text, portraits, backlog and the game's panels. Registered after the engine's
// components: the panels take over the engine's panel ports and inherit their fields.
void RegisterStoryComponents();

}  // namespace vn
