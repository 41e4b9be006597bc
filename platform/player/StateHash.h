#pragma once
#include <string>

namespace vn {

class Engine;

// A fingerprint of everything a scene file could describe (every loaded scene's objects, their
// active flags, transforms and registered fields) plus the clock's frame: two runs of the same
// script must end on the same hash.
std::string StateHash(Engine& engine);

}  // namespace vn
