#pragma once
#include "platform/core/Math.h"

namespace vn {

// A half-line from `origin` along `direction` (need not be unit length; queries normalise it).
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace vn
