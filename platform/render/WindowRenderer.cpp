/*
 * Collects a frame's quads and decides in EndFrame how much of the window to draw: nothing when
 * the frame matches the last one, PresentPart for a small change, Present otherwise. Both ways of
 * drawing, and the screenshot, replay last_frame_, so the new frame is swapped into it before
 * either runs. Code that switches the render target has to switch it back to the window before it
 * is done.
 */
#include "platform/render/WindowRenderer.h"

#include <algorithm>
#include <cmath>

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
        // Copied now, because the second attempt may overwrite SDL's error text.
        const std::string why = SDL_GetError();
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) {
            Log::Error("render: no renderer for the window (" + why + "; software: " + SDL_GetError() + ")");
            return nullptr;
        }
        Log::Info("render: no accelerated renderer (" + why + "), drawing in software");
    }
    // The video context moves into the backend, so SDL's video outlives this function. The
    // constructor is private, which rules out make_unique.
    std::unique_ptr<WindowRenderer> backend(new WindowRenderer(text_cache_entries, std::move(video)));
    backend->Attach(std::move(window), nullptr, std::move(renderer));
    // Needs the attached renderer, and lets WindowToLogical work before the first frame.
    backend->FitLetterbox();
    return backend;
}

void WindowRenderer::FitLetterbox() {
    int output_w = 0, output_h = 0, window_w = 0, window_h = 0;
    if (!Check(SDL_GetRendererOutputSize(Renderer(), &output_w, &output_h), "SDL_GetRendererOutputSize"))
        return;
    SDL_GetWindowSize(Window(), &window_w, &window_h);
    // Output pixels per window unit: an output 2560 wide for a window 1280 wide gives 2. A window
    // of no width counts as 1.
    const float ratio = window_w > 0 ? float(output_w) / float(window_w) : 1.f;
    letterbox_ = Letterbox::Fit(output_w, output_h, ratio);
    // Zero offsets alone do not prove full cover, so the scaled size must reach the output too;
    // 1279.6 rounds to 1280 and covers an output of 1280.
    fills_output_ = letterbox_.offset_x == 0 && letterbox_.offset_y == 0 &&
                    std::lround(float(kLogicalWidth) * letterbox_.scale) >= output_w &&
                    std::lround(float(kLogicalHeight) * letterbox_.scale) >= output_h;
}

void WindowRenderer::BeginFrame(Color clear) {
    clear_ = clear;
    frame_.clear();
}

// Nothing reaches SDL here. Quads that cannot show are dropped before frames are compared, so a
// change among them alone causes no redraw.
void WindowRenderer::Draw(const DrawQuad& quad) {
    if (QuadShows(quad)) frame_.push_back(quad);
}

std::optional<RectF> WindowRenderer::ChangedArea() const {
    // Quads are paired by position in the list, so lists of different lengths have no usable
    // pairing.
    if (frame_.size() != last_frame_.size()) return std::nullopt;
    // The box starts inside out, so the first differing quad sets all four sides.
    float left = kLogicalWidth, bottom = kLogicalHeight, right = 0, top = 0;
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        if (frame_[i] == last_frame_[i]) continue;
        // Both the old and the new place count, since the old one must be painted over. A quad
        // moving from x 10..20 to 50..60 gives 10..60, and 8..62 with the bleed.
        for (const DrawQuad* quad : {&frame_[i], &last_frame_[i]}) {
            const RectF b = QuadBounds(*quad);
            left = std::min(left, b.x);
            bottom = std::min(bottom, b.y);
            right = std::max(right, b.x + b.w);
            top = std::max(top, b.y + b.h);
        }
    }
    // Filtering reaches a texel past a picture's edge.
    constexpr float kBleed = 2;
    left = std::max(0.f, left - kBleed);
    bottom = std::max(0.f, bottom - kBleed);
    right = std::min(float(kLogicalWidth), right + kBleed);
    top = std::min(float(kLogicalHeight), top + kBleed);
    if (right <= left || top <= bottom) return std::nullopt;
    const RectF area{left, bottom, right - left, top - bottom};
    if (area.w * area.h > kPartialRedrawShare * float(kLogicalWidth) * float(kLogicalHeight))
        return std::nullopt;
    return area;
}

void WindowRenderer::EndFrame() {
    // Kept from before the refit, so that a resized window shows up as a difference below.
    const Letterbox before = letterbox_;
    // Refitted every frame, so a resize needs no event of its own.
    FitLetterbox();
    // A picture that stopped growing is drawn once more, now texel for texel.
    const bool whole = redraw_ || DrewMovingPictures() || letterbox_ != before || clear_ != last_clear_;
    // The window keeps showing what it has; the collected quads are dropped and the drawn count is
    // reset.
    if (!whole && frame_ == last_frame_) {
        frame_.clear();
        ResetQuadsDrawn();
        return;
    }
    // Must come before the swap, while frame_ is still the new frame and last_frame_ the old one.
    const std::optional<RectF> changed = whole ? std::nullopt : ChangedArea();
    last_clear_ = clear_;
    // Swapping and then clearing lets both lists keep their storage from frame to frame.
    last_frame_.swap(frame_);
    frame_.clear();
    redraw_ = false;
    if (changed && EnsureCanvas()) {
        PresentPart(*changed);
    } else {
        // Present draws straight to the window, so the canvas falls behind and the next small
        // change has to paint it whole.
        canvas_holds_frame_ = false;
        Present();
    }
}

void WindowRenderer::DrawLastFrame() {
    SDL_Renderer* renderer = Renderer();
    // SDL applies the current scale to a viewport as it is set, so the scale goes first.
    Check(SDL_RenderSetScale(renderer, letterbox_.scale, letterbox_.scale), "SDL_RenderSetScale");
    const SDL_Rect viewport{letterbox_.offset_x, letterbox_.offset_y, kLogicalWidth, kLogicalHeight};
    Check(SDL_RenderSetViewport(renderer, &viewport), "SDL_RenderSetViewport");
    ClearLogical(last_clear_, fills_output_);
    ResetQuadsDrawn();
    // The base class's Draw is named outright; this class's own would only queue the quad again.
    for (const DrawQuad& quad : last_frame_) SdlRenderer::Draw(quad);
}

void WindowRenderer::Present() {
    SDL_Renderer* renderer = Renderer();
    // The bars beside the logical screen are black; without bars the screen's own clear covers all.
    if (!fills_output_) {
        Check(SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255), "SDL_SetRenderDrawColor");
        Check(SDL_RenderClear(renderer), "SDL_RenderClear");
    }
    DrawLastFrame();
    SDL_RenderPresent(renderer);
    ++presented_frames_;
}

// True means the canvas matches the output's present size. A new canvas has no picture yet, so the
// flag is cleared and PresentPart fills it whole. On false, EndFrame draws the full window
// instead.
bool WindowRenderer::EnsureCanvas() {
    int output_w = 0, output_h = 0;
    if (!Check(SDL_GetRendererOutputSize(Renderer(), &output_w, &output_h), "SDL_GetRendererOutputSize"))
        return false;
    if (canvas_ && canvas_w_ == output_w && canvas_h_ == output_h) return true;
    canvas_holds_frame_ = false;
    canvas_.reset(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, output_w,
                                    output_h));
    // There is no SDL result code for a null texture, so -1 sends it down Check's failure path.
    if (!canvas_) return Check(-1, "SDL_CreateTexture");
    Check(SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest), "SDL_SetTextureScaleMode");
    canvas_w_ = output_w;
    canvas_h_ = output_h;
    return true;
}

void WindowRenderer::PresentPart(const RectF& changed) {
    SDL_Renderer* renderer = Renderer();
    // last_frame_ already holds the new frame, so falling back to Present loses nothing.
    if (!Check(SDL_SetRenderTarget(renderer, canvas_.get()), "SDL_SetRenderTarget")) {
        canvas_.reset();
        canvas_holds_frame_ = false;
        return Present();
    }
    ForgetClip();
    // The canvas keeps the last picture, so only the changed part is drawn again; the first time it
    // is drawn whole.
    if (canvas_holds_frame_) {
        LimitDrawing(changed);
    } else {
        Check(SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255), "SDL_SetRenderDrawColor");
        Check(SDL_RenderClear(renderer), "SDL_RenderClear");
    }
    DrawLastFrame();
    // Lifted once the part is drawn, so the limit does not cut later drawing.
    LimitDrawing(std::nullopt);
    canvas_holds_frame_ = true;
    Check(SDL_SetRenderTarget(renderer, nullptr), "SDL_SetRenderTarget");
    ForgetClip();
    // The canvas is already in window pixels. A letterbox viewport, scale or clip left in place
    // would shift, enlarge or cut the copy.
    Check(SDL_RenderSetViewport(renderer, nullptr), "SDL_RenderSetViewport");
    Check(SDL_RenderSetScale(renderer, 1, 1), "SDL_RenderSetScale");
    Check(SDL_RenderSetClipRect(renderer, nullptr), "SDL_RenderSetClipRect");
    // The canvas replaces the window's pixels outright; blending would let the undefined back
    // buffer show through.
    Check(SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE), "SDL_SetTextureBlendMode");
    Check(SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr), "SDL_RenderCopy");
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
    // Made before the target is switched, so a failure here can return with the window still the
    // target.
    SurfacePtr picture{
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!picture) {
        Log::Error("render: no screenshot " + png_path + ": " + SDL_GetError());
        return false;
    }
    if (!Check(SDL_SetRenderTarget(renderer, target.get()), "SDL_SetRenderTarget")) return false;
    ClearLogical(last_clear_);
    // While this is set PixelScale() is 1; it is cleared right after the quads, or later frames
    // would be drawn for the wrong scale.
    capturing_ = true;
    for (const DrawQuad& quad : last_frame_) SdlRenderer::Draw(quad);
    capturing_ = false;
    // The result is held until the window is the target again, and only then acted on.
    const bool read = Check(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch),
        "SDL_RenderReadPixels");
    Check(SDL_SetRenderTarget(renderer, nullptr), "SDL_SetRenderTarget");
    ForgetClip();
    if (!read) return false;
    return SavePng(picture.get(), png_path);
}

bool WindowRenderer::SaveCanvas(const std::string& png_path) {
    // After a full Present the canvas holds an older picture, so it is refused.
    if (!canvas_ || !canvas_holds_frame_) return false;
    SDL_Renderer* renderer = Renderer();
    SurfacePtr picture{SDL_CreateRGBSurfaceWithFormat(0, canvas_w_, canvas_h_, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!picture || !Check(SDL_SetRenderTarget(renderer, canvas_.get()), "SDL_SetRenderTarget")) return false;
    const bool read = Check(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch),
        "SDL_RenderReadPixels");
    Check(SDL_SetRenderTarget(renderer, nullptr), "SDL_SetRenderTarget");
    ForgetClip();
    return read && SavePng(picture.get(), png_path);
}

// Uses the letterbox as last fitted, by Open or the latest EndFrame.
Vec2 WindowRenderer::WindowToLogical(float window_x, float window_y) const {
    return letterbox_.WindowToLogical(window_x, window_y);
}

}  // namespace vn
