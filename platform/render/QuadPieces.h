#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <vector>

#include "platform/render/RenderBackend.h"

namespace vn {

// One SDL_RenderCopyExF call.
struct QuadPiece {
    SDL_Rect src{};       // texels
    SDL_FRect dst{};      // logical pixels, origin top-left (SDL's)
    SDL_FPoint center{};  // rotation centre, relative to dst
    double angle = 0;     // degrees clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Splits a quad into the copies SDL can do. A uv rectangle past the texture's edge repeats it (a
// scrolling background), a negative uv extent mirrors it; every piece turns about the quad's one pivot
// so the pieces stay joined under rotation. Empty for a quad with no area.
std::vector<QuadPiece> QuadPieces(const DrawQuad& quad, int texture_w, int texture_h);

}  // namespace vn
