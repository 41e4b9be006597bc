#pragma once
#include <string>

namespace vn {

// Plays a named sound effect through the sound manager; nothing without an engine.
void PlaySe(const std::string& name);

}  // namespace vn
