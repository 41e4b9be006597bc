/*
 * Encodes to a sibling file named `path` plus ".part" and renames only a finished PNG over the
 * target. A failure of either step is logged, and the partial file is deleted.
 */
#include "platform/render/PngFile.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace vn {

bool SavePng(SDL_Surface* surface, const std::string& path) {
    const std::string partial = path + ".part";
    if (IMG_SavePNG(surface, partial.c_str()) != 0) {
        Log::Error("render: cannot write screenshot " + path + ": " + IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        Log::Error("render: cannot write screenshot " + path + ": " + ec.message());
        // `ec` is overwritten here, so its message is logged first.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace vn
