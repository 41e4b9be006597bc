/*
 * Builds one quad from the widget's rect, adds texture coordinates when the art yields a texture,
 * and submits it. Texture 0 skips that step and leaves the flat colour.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

#include "platform/ui/ArtLibrary.h"

namespace vn {

namespace {

// Shrinks `quad.dst` to the picture's aspect ratio, centred, keeping the world point it turns about.
void FitAspect(DrawQuad& quad, Vec2 texture_size) {
    if (texture_size.x <= 0 || texture_size.y <= 0 || quad.dst.w <= 0 || quad.dst.h <= 0) return;
    const RectF box = quad.dst;
    // The smaller ratio makes both sides fit: a 200 x 100 picture in a 100 x 100 box scales by 0.5
    // to 100 x 50, with 25 left above and below.
    const float scale = std::min(box.w / texture_size.x, box.h / texture_size.y);
    const float w = texture_size.x * scale, h = texture_size.y * scale;
    const Vec2 turn{box.x + quad.pivot.x * box.w, box.y + quad.pivot.y * box.h};
    quad.dst = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    quad.pivot = {(turn.x - quad.dst.x) / w, (turn.y - quad.dst.y) / h};
}

}  // namespace

void Sprite::Draw(RenderBackend& backend, const DrawState& state) {
    DrawQuad quad = BaseQuad(state);
    if (quad.color.a <= 0 || quad.dst.w <= 0 || quad.dst.h <= 0) return;
    quad.texture = art.empty() || !state.art ? 0 : state.art->Get(backend, art, Owner());
    if (quad.texture) {
        // A mirrored picture is a negative extent in texture space.
        const Vec3 scale = transform().LossyScale();
        // A flip and a negative world scale cancel out, so the picture is mirrored only when
        // exactly one of them applies.
        const bool mirror_x = flip_x != (scale.x < 0);
        const bool mirror_y = flip_y != (scale.y < 0);
        quad.uv = {uv_offset.x, uv_offset.y, uv_scale.x, uv_scale.y};
        // Starting at the far edge with a negative width covers the same range backwards: x 0,
        // width 1 becomes x 1, width -1.
        if (mirror_x) {
            quad.uv.x += quad.uv.w;
            quad.uv.w = -quad.uv.w;
        }
        if (mirror_y) {
            quad.uv.y += quad.uv.h;
            quad.uv.h = -quad.uv.h;
        }
        if (keep_aspect) FitAspect(quad, backend.TextureSize(quad.texture));
    }
    backend.Draw(quad);
}

}  // namespace vn
