#pragma once
#include <string>
#include <utility>

#include "platform/render/FontSet.h"
#include "platform/render/LruCache.h"
#include "platform/render/RenderBackend.h"

namespace vn {

// The text textures a backend keeps, by (font size, text): bounded, the oldest dropped first.
using TextCache = LruCache<std::pair<int, std::string>, TextureId>;

// A text's size: its cached texture's when there is one, else what the fonts measure (the same
// numbers), so both backends lay text out alike.
inline TextMetrics MeasureCachedText(TextCache& cache, FontSet& fonts, const RenderBackend& backend,
                                     const std::string& utf8, int font_size) {
    if (TextureId* id = cache.Find({font_size, utf8}); id && *id) {
        const Vec2 size = backend.TextureSize(*id);
        return {size.x, size.y};
    }
    return fonts.Measure(utf8, font_size);
}

}  // namespace vn
