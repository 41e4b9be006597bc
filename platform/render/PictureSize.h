#pragma once
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace vn {

// The size a picture file is laid out at, read without decoding it: a PNG's header, or the size an
// SVG declares on its root (whole pixels, else its viewBox). nullopt, with `error` saying why, for a
// file that is missing, short, or neither.
std::optional<Vec2> PictureSize(const std::string& path, std::string& error);

}  // namespace vn
