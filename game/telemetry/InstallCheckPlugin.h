#pragma once
#include "platform/core/Component.h"

namespace vn {

// A marker placed in scenes next to the install check; it has no behaviour of its own.
class InstallCheckPlugin : public Component {};

}  // namespace vn
