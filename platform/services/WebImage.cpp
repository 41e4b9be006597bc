#include "platform/services/WebImage.h"

#include <algorithm>

namespace vn {

// A 100x100 picture in a 200x100 rect gets scale min(2, 1) = 1 and moves 50 to the right, leaving
// equal gaps at the sides. The colour turns white so the placeholder colour does not tint the
// picture, while alpha is kept for fading.
void WebImage::Draw(RenderBackend& backend, const DrawState& state) {
    DrawQuad quad = BaseQuad(state);
    const TextureId texture = file.empty() ? 0 : backend.LoadTexture(file);
    if (texture != 0) {
        const Vec2 picture = backend.TextureSize(texture);
        if (picture.x > 0 && picture.y > 0) {
            const float scale = std::min(quad.dst.w / picture.x, quad.dst.h / picture.y);
            const float w = picture.x * scale, h = picture.y * scale;
            quad.dst = {quad.dst.x + (quad.dst.w - w) / 2, quad.dst.y + (quad.dst.h - h) / 2, w, h};
        }
        quad.texture = texture;
        quad.color = {1, 1, 1, quad.color.a};
    }
    backend.Draw(quad);
}

}  // namespace vn
