#include "platform/render/WindowRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/QuadBounds.h"

namespace vn {

WindowRenderer::WindowRenderer(std::size_t text_cache_entries, SdlContext video)
    : SdlRenderer(text_cache_entries, std::move(video)) {}

std::unique_ptr<WindowRenderer> WindowRenderer::Open(const std::string& title, int window_w, int window_h,
                                                     std::size_t text_cache_entries) {
    SdlContext video(SdlContext::Part::Video);
    if (!video.Held()) {
        Log::Error("render: no display (SDL video: " + video.Error() + ")");
        return nullptr;
    }
    WindowPtr window{SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_w,
                                      window_h, SDL_WINDOW_RESIZABLE)};
    if (!window) {
        Log::Error(std::string("render: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    RendererPtr renderer{
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    if (!renderer) {
        const std::string why = SDL_GetError();
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) {
            Log::Error("render: no renderer for the window (" + why + "; software: " + SDL_GetError() + ")");
            return nullptr;
        }
        Log::Info("render: no accelerated renderer (" + why + "), drawing in software");
    }
    std::unique_ptr<WindowRenderer> backend(new WindowRenderer(text_cache_entries, std::move(video)));
    backend->Attach(std::move(window), nullptr, std::move(renderer));
    backend->FitLetterbox();
    return backend;
}

void WindowRenderer::FitLetterbox() {
    int output_w = 0, output_h = 0, window_w = 0, window_h = 0;
    if (!Check(SDL_GetRendererOutputSize(Renderer(), &output_w, &output_h), "SDL_GetRendererOutputSize"))
        return;
    SDL_GetWindowSize(Window(), &window_w, &window_h);
    const float ratio = window_w > 0 ? float(output_w) / float(window_w) : 1.f;
    letterbox_ = Letterbox::Fit(output_w, output_h, ratio);
}

void WindowRenderer::BeginFrame(Color clear) {
    clear_ = clear;
    frame_.clear();
}

void WindowRenderer::Draw(const DrawQuad& quad) {
    if (QuadShows(quad)) frame_.push_back(quad);
}

void WindowRenderer::EndFrame() {
    const Letterbox before = letterbox_;
    // Refitted every frame, so a resize needs no event of its own.
    FitLetterbox();
    const bool same = !redraw_ && letterbox_ == before && clear_ == last_clear_ && frame_ == last_frame_;
    last_clear_ = clear_;
    last_frame_.swap(frame_);
    frame_.clear();
    if (same) {
        ResetQuadsDrawn();
        return;
    }
    redraw_ = false;
    Present();
}

void WindowRenderer::Present() {
    SDL_Renderer* renderer = Renderer();
    // The clear covers the whole window, bars included, whatever the viewport.
    Check(SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255), "SDL_SetRenderDrawColor");
    Check(SDL_RenderClear(renderer), "SDL_RenderClear");
    Check(SDL_RenderSetScale(renderer, letterbox_.scale, letterbox_.scale), "SDL_RenderSetScale");
    const SDL_Rect viewport{letterbox_.offset_x, letterbox_.offset_y, kLogicalWidth, kLogicalHeight};
    Check(SDL_RenderSetViewport(renderer, &viewport), "SDL_RenderSetViewport");
    ClearLogical(last_clear_);
    ResetQuadsDrawn();
    for (const DrawQuad& quad : last_frame_) SdlRenderer::Draw(quad);
    SDL_RenderPresent(renderer);
    ++presented_frames_;
}

bool WindowRenderer::SaveScreenshot(const std::string& png_path) {
    SDL_Renderer* renderer = Renderer();
    TexturePtr target{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        kLogicalWidth, kLogicalHeight)};
    if (!target) {
        Log::Error("render: no screenshot " + png_path + ": " + SDL_GetError());
        return false;
    }
    SurfacePtr picture{
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!picture) {
        Log::Error("render: no screenshot " + png_path + ": " + SDL_GetError());
        return false;
    }
    if (!Check(SDL_SetRenderTarget(renderer, target.get()), "SDL_SetRenderTarget")) return false;
    ClearLogical(last_clear_);
    capturing_ = true;
    for (const DrawQuad& quad : last_frame_) SdlRenderer::Draw(quad);
    capturing_ = false;
    const bool read = Check(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch),
        "SDL_RenderReadPixels");
    Check(SDL_SetRenderTarget(renderer, nullptr), "SDL_SetRenderTarget");
    ForgetClip();
    if (!read) return false;
    return SavePng(picture.get(), png_path);
}

Vec2 WindowRenderer::WindowToLogical(float window_x, float window_y) const {
    return letterbox_.WindowToLogical(window_x, window_y);
}

}  // namespace vn
