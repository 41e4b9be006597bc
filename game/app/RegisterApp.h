#pragma once

namespace vn {

// Registers the component types of the application frame: settings holder, boot, sheet loading.
void RegisterAppComponents();

}  // namespace vn
