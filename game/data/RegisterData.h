#pragma once

namespace vn {

// Registers the component types of the preference stores.
void RegisterDataComponents();

}  // namespace vn
