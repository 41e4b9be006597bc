/*
 * Holds one process-wide optional rectangle, so every caller of Get sees the last area given to
 * Set.
 */
#include "platform/ui/SafeArea.h"

namespace vn {

namespace {

std::optional<RectF>& Override() {
    static std::optional<RectF> area;
    return area;
}

}  // namespace

RectF SafeArea::Get() {
    if (Override()) return *Override();
    return {0, 0, float(kLogicalWidth), float(kLogicalHeight)};
}

void SafeArea::Set(std::optional<RectF> area) {
    Override() = area;
}

}  // namespace vn
