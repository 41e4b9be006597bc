/*
 * Draws the whole track, then a narrower quad over its left part.
 */
#include "platform/ui/Slider.h"

namespace vn {

void Slider::Draw(RenderBackend& backend, const DrawState& state) {
    DrawQuad track = BaseQuad(state);
    if (track.dst.w <= 0 || track.dst.h <= 0) return;
    backend.Draw(track);
    const float shown = value < 0 ? 0 : value > 1 ? 1 : value;
    if (shown <= 0) return;
    DrawQuad fill = track;
    fill.dst.w = track.dst.w * shown;
    // The pivot is a fraction of the width, so it grows as the fill shrinks to keep the same
    // turning point: 0.5 at a quarter full becomes 2.
    fill.pivot = {track.pivot.x * track.dst.w / fill.dst.w, track.pivot.y};
    fill.color = fill_color;
    fill.color.a *= state.alpha;
    backend.Draw(fill);
}

}  // namespace vn
