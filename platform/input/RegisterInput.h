#pragma once

namespace vn {

// Input's components (the camera), by the names scene files use.
void RegisterInputComponents();

}  // namespace vn
