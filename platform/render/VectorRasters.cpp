#include "platform/render/VectorRasters.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/ImageFile.h"

namespace vn {

int VectorRasters::RasterWidth(Vec2 size, Vec2 covered) {
    if (size.x <= 0 || size.y <= 0) return 1;
    const float scale = std::max(std::fabs(covered.x) / size.x, std::fabs(covered.y) / size.y);
    const int exact = std::clamp(int(std::ceil(size.x * scale - 0.01f)), 1, kMaxWidth);
    // A sixteenth of the width's power of two, at least 8 texels: small enough to look exact.
    const int step = std::max(8, int(std::bit_floor(unsigned(exact))) / 16);
    return std::min(kMaxWidth, (exact + step - 1) / step * step);
}

VectorRasters::Raster VectorRasters::Get(SDL_Renderer* renderer, TextureId id, const std::string& svg,
                                         int width) {
    return Make(renderer, {id, width, 0}, svg, width);
}

VectorRasters::Raster VectorRasters::Exact(SDL_Renderer* renderer, TextureId id, const std::string& svg,
                                           Vec2 size, int w, int h) {
    if (size.x <= 0 || size.y <= 0 || w <= 0 || h <= 0) return {};
    // The width whose height, in the picture's own proportions, reaches `h` too.
    const int width =
        std::clamp(std::max(w, int(std::ceil(size.x * float(h) / size.y - 0.01f))), 1, kMaxWidth);
    Raster raster = Make(renderer, {id, w, h}, svg, width);
    // A picture whose file disagrees with its laid-out proportions shows whole, stretched.
    if (raster.texels_w >= w && raster.texels_h >= h) {
        raster.texels_w = w;
        raster.texels_h = h;
    }
    return raster;
}

VectorRasters::Raster VectorRasters::Make(SDL_Renderer* renderer, const Key& key, const std::string& svg,
                                          int width) {
    if (Entry* found = rasters_.Find(key)) return {found->texture.get(), found->texels_w, found->texels_h};
    const TextureId id = std::get<0>(key);
    if (failed_.count(id)) return {};
    std::string error;
    Entry entry;
    if (SurfacePtr pixels = RasteriseSvg(svg, width, error)) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
        if (!entry.texture) error = SDL_GetError();
        entry.texels_w = pixels->w;
        entry.texels_h = pixels->h;
    }
    if (!entry.texture) {
        // The picture then shows at the size it was first rasterised at.
        failed_.insert(id);
        Log::Warn("render: cannot rasterise a picture " + std::to_string(width) + " px wide: " + error);
        return {};
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    // Copied texel for texel, an exact raster needs no filtering (and is cheaper without).
    const bool exact = std::get<2>(key) > 0;
    SDL_SetTextureScaleMode(entry.texture.get(), exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const Raster raster{entry.texture.get(), entry.texels_w, entry.texels_h};
    rasters_.Put(key, std::move(entry));
    return raster;
}

}  // namespace vn
