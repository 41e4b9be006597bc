#pragma once
#include <string>

namespace vn {

// ScaledPng.h's ScalePngFile done with SDL and SDL_image; the drawing module's half of it.
bool ScalePngFileWithSdl(const std::string& from, const std::string& to, int width, int height);

}  // namespace vn
