#pragma once

namespace vn {

// The touch gesture and trigger components.
void RegisterGestureComponents();

}  // namespace vn
