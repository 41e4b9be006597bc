#pragma once
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/render/LruCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlPtr.h"

namespace vn {

// SVG pictures rasterised at the size they are drawn in output pixels, so vector art is as sharp as
// the screen allows however large it is shown. A picture at rest is rasterised to the exact pixels its
// quad covers and copied texel for texel; one growing, shrinking or turning is drawn filtered from a
// raster whose width is rounded up to steps of about 6 %, so a tween shares a few rasters. Only the
// most recently drawn are kept.
class VectorRasters {
  public:
    static constexpr std::size_t kDefaultEntries = 48;
    static constexpr int kMaxWidth = 4096;

    explicit VectorRasters(std::size_t entries = kDefaultEntries) : rasters_(entries) {}

    struct Raster {
        SDL_Texture* texture = nullptr;
        int texels_w = 0, texels_h = 0;  // the part of the texture that is the picture
    };

    // The width to rasterise a picture laid out at `size` so that `covered` output pixels show it
    // texel for texel: the larger of the two scales, rounded up to its step.
    static int RasterWidth(Vec2 size, Vec2 covered);
    // The picture `id` (its SVG source `svg`) rasterised `width` texels wide, filtered when drawn
    // at another size; made on first use. An empty raster when it cannot be made, with one log line
    // per picture.
    Raster Get(SDL_Renderer* renderer, TextureId id, const std::string& svg, int width);
    // The picture laid out at `size` as exactly `w` x `h` texels, sampled nearest, for a quad that
    // covers that many pixels unturned. Rasterised at the smallest scale covering both, so at most
    // a pixel's sliver of its right or bottom edge is left out.
    Raster Exact(SDL_Renderer* renderer, TextureId id, const std::string& svg, Vec2 size, int w, int h);

    std::size_t Count() const { return rasters_.Size(); }

  private:
    struct Entry {
        TexturePtr texture;
        int texels_w = 0, texels_h = 0;
    };
    // (picture, width, height); a filtered raster's height is 0, its own proportions.
    using Key = std::tuple<TextureId, int, int>;
    Raster Make(SDL_Renderer* renderer, const Key& key, const std::string& svg, int width);

    LruCache<Key, Entry> rasters_;
    std::set<TextureId> failed_;
};

}  // namespace vn
