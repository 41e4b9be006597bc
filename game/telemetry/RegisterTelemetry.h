#pragma once

namespace vn {

// Registers the component types of the install ping, server check and event counter.
void RegisterTelemetryComponents();

}  // namespace vn
