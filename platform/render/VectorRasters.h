#pragma once
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/render/LruCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlPtr.h"

namespace vn {

// SVG pictures rasterised at the size they are drawn in output pixels, so vector art is as sharp as
// the screen allows however large it is shown. Widths are rounded up to steps of about 6 %, so a
// picture growing in a tween shares a few rasters, and only the most recently drawn are kept.
class VectorRasters {
  public:
    static constexpr std::size_t kDefaultEntries = 48;
    static constexpr int kMaxWidth = 4096;

    explicit VectorRasters(std::size_t entries = kDefaultEntries) : rasters_(entries) {}

    struct Raster {
        SDL_Texture* texture = nullptr;
        int texels_w = 0, texels_h = 0;
    };

    // The width to rasterise a picture laid out at `size` so that `covered` output pixels show it
    // texel for texel: the larger of the two scales, rounded up to its step.
    static int RasterWidth(Vec2 size, Vec2 covered);
    // The picture `id` (its SVG source `svg`) rasterised `width` texels wide, made on first use. An
    // empty raster when it cannot be made, with one log line per picture.
    Raster Get(SDL_Renderer* renderer, TextureId id, const std::string& svg, int width);

    std::size_t Count() const { return rasters_.Size(); }

  private:
    struct Entry {
        TexturePtr texture;
        int texels_w = 0, texels_h = 0;
    };
    LruCache<std::pair<TextureId, int>, Entry> rasters_;
    std::set<TextureId> failed_;
};

}  // namespace vn
