/*
 * Turns picture files into SDL surfaces, reading each file whole so the same bytes can be tested
 * for SVG, decoded and kept as source. LoadImageFile always ends in Decode. LoadPicture does so
 * only when no SVG size is declared; otherwise it returns size and source without pixels, for
 * RasteriseSvg to draw from later. Failures give an empty result and set the error text.
 */
#include "platform/render/ImageFile.h"

#include <SDL_image.h>

#include <optional>

#include "platform/render/SvgSize.h"

namespace vn {

namespace {

// Reads the whole file; false with the reason when it cannot.
bool ReadWhole(const std::string& path, std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // A negative size means SDL cannot tell the length, and it fails the read below. An empty file
    // passes here with zero bytes and fails in Decode, because SDL opens no memory stream over
    // nothing.
    const Sint64 size = SDL_RWsize(rw);
    bytes.resize(size > 0 ? std::size_t(size) : 0);
    const bool read = size >= 0 && SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    if (!read) error = size < 0 ? SDL_GetError() : "the file ends early";
    SDL_RWclose(rw);
    return read;
}

bool IsSvg(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return false;
    const bool svg = IMG_isSVG(rw) != 0;
    SDL_RWclose(rw);
    return svg;
}

ImageFile Decode(std::string bytes, std::string& error) {
    ImageFile image;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return image;
    }
    const bool svg = IMG_isSVG(rw) != 0;
    // The test for SVG puts the stream back where it was, so loading starts at the first byte. The
    // 1 hands the stream over to be closed on success and failure alike, which is why no close
    // follows.
    image.pixels.reset(IMG_Load_RW(rw, 1));
    if (!image.pixels) {
        error = IMG_GetError();
        return image;
    }
    image.size = {float(image.pixels->w), float(image.pixels->h)};
    // The bytes move out only now, because the memory stream read them in place without a copy.
    if (svg) image.svg = std::make_shared<const std::string>(std::move(bytes));
    return image;
}

}  // namespace

ImageFile LoadImageFile(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ReadWhole(path, bytes, error)) return {};
    return Decode(std::move(bytes), error);
}

ImageFile LoadPicture(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ReadWhole(path, bytes, error)) return {};
    // An SVG without a declared size goes through Decode like a PNG and takes its size from the
    // rasterised surface.
    const std::optional<Vec2> size = IsSvg(bytes) ? SvgDeclaredSize(bytes) : std::nullopt;
    if (!size) return Decode(std::move(bytes), error);
    // Rasterised a pixel wide, the file is parsed as it will be when drawn, so a picture that cannot
    // be read still fails here, where it is loaded.
    if (!RasteriseSvg(bytes, 1, error)) return {};
    ImageFile image;
    image.size = *size;
    image.svg = std::make_shared<const std::string>(std::move(bytes));
    return image;
}

SurfacePtr RasteriseSvg(const std::string& svg, int width, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr pixels{IMG_LoadSizedSVG_RW(rw, width, 0)};
    // This loader leaves its stream open, unlike the load in Decode, so it is closed here whether
    // or not pixels came back.
    SDL_RWclose(rw);
    if (!pixels) error = IMG_GetError();
    return pixels;
}

}  // namespace vn
