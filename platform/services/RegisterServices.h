#pragma once

namespace vn {

// The component types of the simulated platform services (the web view stand-in).
void RegisterServiceComponents();

}  // namespace vn
