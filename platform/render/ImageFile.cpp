#include "platform/render/ImageFile.h"

#include <SDL_image.h>

#include <cmath>

namespace vn {

ImageFile LoadImageFile(const std::string& path, float svg_scale, std::string& error) {
    ImageFile image;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return image;
    }
    const bool svg = IMG_isSVG(rw) != 0;
    image.pixels.reset(IMG_Load_RW(rw, 0));
    if (!image.pixels) {
        error = IMG_GetError();
        SDL_RWclose(rw);
        return image;
    }
    image.size = {float(image.pixels->w), float(image.pixels->h)};
    if (svg && svg_scale > 1.01f) {
        // The intrinsic size comes from the first pass; the second rasterises at the drawn size.
        const int wide = int(std::lround(image.size.x * svg_scale));
        if (SDL_RWseek(rw, 0, RW_SEEK_SET) == 0) {
            if (SDL_Surface* sharp = IMG_LoadSizedSVG_RW(rw, wide, 0)) image.pixels.reset(sharp);
        }
    }
    SDL_RWclose(rw);
    return image;
}

}  // namespace vn
