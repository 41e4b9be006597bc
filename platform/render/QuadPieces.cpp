#include "platform/render/QuadPieces.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {

// Beyond this many repeats per axis a quad is tiled no further (it would cost a copy per tile).
constexpr int kMaxRepeats = 16;

struct Span {
    int src_from = 0, src_to = 0;     // texels
    double dst_from = 0, dst_to = 0;  // 0..1 across the quad
};

// The repeats of one axis: the texture range [start, start + extent) cut at whole textures.
std::vector<Span> AxisSpans(float start, float extent, int texels) {
    std::vector<Span> spans;
    const bool mirrored = extent < 0;
    const double from = mirrored ? double(start) + extent : double(start);
    const double length = std::fabs(double(extent));
    if (length <= 0 || texels <= 0) return spans;
    const double to = from + std::min(length, double(kMaxRepeats));
    for (double a = from; a < to - 1e-9 && int(spans.size()) < kMaxRepeats + 1;) {
        const double tile = std::floor(a);
        const double b = std::min(to, tile + 1);
        Span span;
        span.src_from = int(std::lround((a - tile) * texels));
        span.src_to = int(std::lround((b - tile) * texels));
        span.dst_from = (a - from) / length;
        span.dst_to = (b - from) / length;
        if (mirrored) {
            const double f = span.dst_from;
            span.dst_from = 1 - span.dst_to;
            span.dst_to = 1 - f;
        }
        if (span.src_to > span.src_from) spans.push_back(span);
        a = b;
    }
    return spans;
}

}  // namespace

std::vector<QuadPiece> QuadPieces(const DrawQuad& quad, int texture_w, int texture_h) {
    std::vector<QuadPiece> pieces;
    const RectF& d = quad.dst;
    if (d.w <= 0 || d.h <= 0) return pieces;

    // uv rows count from the top, as SDL's do, so only the destination needs the y flip.
    const float top = float(kLogicalHeight) - (d.y + d.h);
    const SDL_FPoint pivot{d.x + quad.pivot.x * d.w, top + (1 - quad.pivot.y) * d.h};
    int flip = SDL_FLIP_NONE;
    if (quad.uv.w < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (quad.uv.h < 0) flip |= SDL_FLIP_VERTICAL;

    for (const Span& across : AxisSpans(quad.uv.x, quad.uv.w, texture_w)) {
        for (const Span& down : AxisSpans(quad.uv.y, quad.uv.h, texture_h)) {
            QuadPiece piece;
            piece.src = {across.src_from, down.src_from, across.src_to - across.src_from,
                         down.src_to - down.src_from};
            piece.dst = {d.x + float(across.dst_from) * d.w, top + float(down.dst_from) * d.h,
                         float(across.dst_to - across.dst_from) * d.w,
                         float(down.dst_to - down.dst_from) * d.h};
            piece.center = {pivot.x - piece.dst.x, pivot.y - piece.dst.y};
            // Ours turns counter-clockwise with y up; SDL's turns clockwise with y down.
            piece.angle = -double(quad.rotation_deg);
            piece.flip = SDL_RendererFlip(flip);
            pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace vn
