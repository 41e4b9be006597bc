#pragma once
#include <string>

namespace vn {

// Plays a named sound effect on the current engine; nothing without one. The sound manager proper
// plays the game's music and channels; the small components only ever fire one-shot effects.
void PlaySe(const std::string& name);

}  // namespace vn
