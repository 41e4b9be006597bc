#pragma once

namespace vn {

// The sound components scenes may name.
void RegisterSoundComponents();

}  // namespace vn
