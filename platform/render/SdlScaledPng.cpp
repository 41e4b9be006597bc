/*
 * Turns one picture file into a PNG of an exact size: load, convert to 32-bit, stretch, drop
 * alpha, save. A stage that fails logs the reason and returns false before anything is written,
 * and the last stage's own result is the answer.
 */
#include "platform/render/SdlScaledPng.h"

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlPtr.h"

namespace vn {

bool ScalePngFileWithSdl(const std::string& from, const std::string& to, int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("render: cannot scale " + from + " to " + std::to_string(width) + "x" +
                   std::to_string(height));
        return false;
    }
    SurfacePtr source{IMG_Load(from.c_str())};
    if (!source) {
        Log::Error("render: cannot read " + from + ": " + IMG_GetError());
        return false;
    }
    // The linear stretch works on 32-bit pixels only; the picture is stored without alpha after.
    SurfacePtr wide{SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    // Width and height are taken as given, so a 100x50 picture asked for at 80x80 comes out
    // distorted, neither cropped nor padded.
    SurfacePtr scaled{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    // The null tests come first, so the stretch runs only with both surfaces present.
    if (!wide || !scaled || SDL_SoftStretchLinear(wide.get(), nullptr, scaled.get(), nullptr) != 0) {
        Log::Error("render: cannot scale " + from + ": " + SDL_GetError());
        return false;
    }
    SurfacePtr rgb{SDL_ConvertSurfaceFormat(scaled.get(), SDL_PIXELFORMAT_RGB24, 0)};
    if (!rgb) {
        Log::Error("render: cannot convert " + from + ": " + SDL_GetError());
        return false;
    }
    return SavePng(rgb.get(), to);
}

}  // namespace vn
