#pragma once
#include "platform/core/Component.h"

namespace vn {

// Marks an object of the ad layer as a partner-app ad; it has no behaviour of its own.
class CrewAd : public Component {};

}  // namespace vn
