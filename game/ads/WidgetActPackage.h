#pragma once
#include "platform/core/Component.h"

namespace vn {

// Marks the title's in-house package widget; it has no behaviour of its own.
class WidgetActPackage : public Component {};

}  // namespace vn
