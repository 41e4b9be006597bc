/*
 * Computes the scale and bars that centre the logical screen in an output, and maps pointer
 * positions back through the same numbers.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderBackend.h"

namespace vn {

Letterbox Letterbox::Fit(int output_w, int output_h, float pixel_ratio) {
    Letterbox box;
    box.pixel_ratio = pixel_ratio > 0 ? pixel_ratio : 1;
    // An output without area keeps scale 1 and no offsets, so the mapping below does not divide by
    // zero.
    if (output_w <= 0 || output_h <= 0) return box;
    box.scale = std::min(float(output_w) / kLogicalWidth, float(output_h) / kLogicalHeight);
    // The slack keeps an exact fit (405 x 720) from rounding down to a one-pixel bar.
    box.offset_x = int(std::floor((float(output_w) / box.scale - kLogicalWidth) / 2 + 1e-3f));
    box.offset_y = int(std::floor((float(output_h) / box.scale - kLogicalHeight) / 2 + 1e-3f));
    return box;
}

Vec2 Letterbox::WindowToLogical(float window_x, float window_y) const {
    // With pixel ratio 2, scale 1 and offset 10, window x 30 becomes 60 output pixels and logical
    // x 50.
    const float x = window_x * pixel_ratio / scale - float(offset_x);
    const float y = window_y * pixel_ratio / scale - float(offset_y);
    return {x, float(kLogicalHeight) - y};
}

}  // namespace vn
