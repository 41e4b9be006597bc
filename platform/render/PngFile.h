#pragma once
#include <SDL_surface.h>

#include <string>

namespace vn {

// Writes a PNG next to its final name and renames it into place, so a failed write never leaves a
// truncated picture where an old one was. Logs and returns false on failure.
bool SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace vn
