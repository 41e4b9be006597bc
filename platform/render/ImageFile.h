#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/render/SdlPtr.h"

namespace vn {

// A decoded picture and the size it is laid out at. For SVG the pixels may be rasterised larger than
// the picture's own size (a big window) while `size` stays the size written in the file.
struct ImageFile {
    SurfacePtr pixels;
    Vec2 size;
};

// Reads a PNG or SVG. `svg_scale` above 1 rasterises an SVG that much larger for crisp edges.
// An empty `pixels` means the file is missing or does not decode; `error` then says why.
ImageFile LoadImageFile(const std::string& path, float svg_scale, std::string& error);

}  // namespace vn
