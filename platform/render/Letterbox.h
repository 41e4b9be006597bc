#pragma once
#include "platform/core/Math.h"

namespace vn {

// How the logical screen sits in a window: scaled uniformly to fit, centred, bars on the long side.
// The offsets are whole logical pixels because that is what an SDL viewport can hold; drawing and
// pointer mapping use the same numbers so a tap lands where the picture is.
struct Letterbox {
    float scale = 1;        // output pixels per logical pixel
    int offset_x = 0;       // left edge of the logical screen, in logical pixels from the output's edge
    int offset_y = 0;       // top edge, likewise
    float pixel_ratio = 1;  // output pixels per window pixel (above 1 on high-density displays)

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

    static Letterbox Fit(int output_w, int output_h, float pixel_ratio = 1);

    // Window pixel (origin top-left) to logical pixel (origin bottom-left, y up).
    Vec2 WindowToLogical(float window_x, float window_y) const;
};

}  // namespace vn
