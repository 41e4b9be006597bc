#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/SdlPtr.h"

namespace vn {

// A decoded picture and the size it is laid out at: a PNG's pixels, or an SVG rasterised at the size
// written in the file, with its source kept to rasterise again at the size it is drawn. A picture
// read only for drawing (LoadPicture) may be an SVG with its source and size and no pixels yet.
struct ImageFile {
    SurfacePtr pixels;
    Vec2 size;
    std::shared_ptr<const std::string> svg;  // null for a PNG
};

// Reads a PNG or SVG. An empty `pixels` means the file is missing or does not decode; `error` then
// says why.
ImageFile LoadImageFile(const std::string& path, std::string& error);
// The same for a picture that is only drawn: an SVG that declares its size in whole pixels is checked
// but not rasterised, since the renderer rasterises it at the size it is drawn anyway.
ImageFile LoadPicture(const std::string& path, std::string& error);
// An SVG rasterised `width` pixels wide, its height following the picture's own proportions. Null
// when it does not decode; `error` then says why.
SurfacePtr RasteriseSvg(const std::string& svg, int width, std::string& error);

}  // namespace vn
