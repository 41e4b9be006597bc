/*
 * Draws frames into a surface in memory instead of a window. The constructor makes the surface,
 * then a renderer over it, and attaches both only when both exist; EndFrame and SaveScreenshot ask
 * Draws() before using them. EndFrame has to run before SaveScreenshot for the saved picture to be
 * complete.
 */
#include "platform/render/SoftwareRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"

namespace vn {

SoftwareRenderer::SoftwareRenderer(std::size_t text_cache_entries)
    : SdlRenderer(text_cache_entries, std::nullopt) {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) {
        Log::Error(std::string("render: no offscreen surface (") + SDL_GetError() + "); drawing nothing");
        return;
    }
    // The renderer writes into this surface's pixels, so the two are handed over together.
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    if (!renderer) {
        Log::Error(std::string("render: no software renderer (") + SDL_GetError() + "); drawing nothing");
        return;
    }
    Attach(nullptr, std::move(surface), std::move(renderer));
}

void SoftwareRenderer::EndFrame() {
    // The software renderer batches its copies; the surface holds the frame only once they are run.
    if (Draws()) Check(SDL_RenderFlush(Renderer()), "SDL_RenderFlush");
}

bool SoftwareRenderer::SaveScreenshot(const std::string& png_path) {
    if (!Draws()) {
        Log::Warn("render: no screenshot " + png_path + ": the software renderer did not start");
        return false;
    }
    return SavePng(Surface(), png_path);
}

// Only y is flipped: window y 0 maps to kLogicalHeight, and y kLogicalHeight to 0.
Vec2 SoftwareRenderer::WindowToLogical(float window_x, float window_y) const {
    return {window_x, float(kLogicalHeight) - window_y};
}

}  // namespace vn
