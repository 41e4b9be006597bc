/*
 * Start collapses the line onto its start point and measures the distance; Update then moves the
 * far end outward frame by frame.
 */
#include "game/stages/gestures/LineAnimation.h"

#include <algorithm>

namespace vn {

void LineAnimation::Start() {
    if (!line || !start_point || !end_point) return;
    const Vec3 from = start_point->transform.Position();
    line->SetPoint(0, from);
    line->SetPoint(1, from);
    line->SetWidth(kLineWidth, kLineWidth);
    how_long = (end_point->transform.Position() - from).Length();
}

void LineAnimation::Update() {
    if (!line || !start_point || !end_point || count >= how_long || duration <= 0) return;
    // The step is per frame, not per second: a duration of 2 adds 0.05 each update.
    count += 0.1f / duration;
    const float t = std::clamp(count, 0.f, 1.f);
    const Vec3 from = start_point->transform.Position();
    const Vec3 d = end_point->transform.Position() - from;
    const float length = d.Length();
    // Coinciding points give a zero direction instead of a division by zero.
    const Vec3 unit = length <= 0.00001f ? Vec3{} : d * (1.f / length);
    line->SetPoint(1, from + unit * (how_long * t));
}

}  // namespace vn
