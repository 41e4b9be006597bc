#pragma once
#include <string>

namespace vn {

// Reads a PNG, scales it to `width` x `height` with bilinear filtering and writes it as a 24-bit RGB
// PNG to `to` (through a temporary file renamed into place, so an old picture is never left half
// replaced). Logs and returns false when any step fails.
bool ScalePngFile(const std::string& from, const std::string& to, int width, int height);

}  // namespace vn
