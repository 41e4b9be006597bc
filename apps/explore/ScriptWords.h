#pragma once
#include <cstdio>
#include <string>

#include "platform/core/Math.h"

namespace vn {

// A screen point as a player script writes it ("360 640").
inline std::string ScriptPoint(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %.0f", p.x, p.y);
    return text;
}

// A wait a script can play again exactly.
inline std::string ScriptWait(double seconds) {
    char text[40];
    std::snprintf(text, sizeof text, "wait %.6f", seconds);
    return text;
}

}  // namespace vn
