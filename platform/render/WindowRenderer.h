#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Letterbox.h"
#include "platform/render/SdlRenderer.h"

namespace vn {

// A resizable window showing the logical screen letterboxed. A frame's quads are gathered and given
// to SDL at its end, and only when they differ from the last presented frame's (or the window asked
// for a redraw): a still screen costs the window nothing. A small change (a flickering flame, a
// blinking cursor) is drawn again alone over a canvas that keeps the last picture. The letterbox is our own
// viewport and scale rather than SDL's logical size: SDL would then rewrite mouse and finger events into
// logical units behind our back, and WindowToLogical would map them twice.
class WindowRenderer : public SdlRenderer {
  public:
    // nullptr (and one log line) when there is no display.
    static std::unique_ptr<WindowRenderer> Open(const std::string& title, int window_w, int window_h,
                                                std::size_t text_cache_entries = kDefaultTextCacheEntries);

    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override;
    void EndFrame() override;
    void RedrawNextFrame() override { redraw_ = true; }
    // Redraws the last presented frame into a logical-size target and reads that back: a window's back
    // buffer is undefined once presented.
    bool SaveScreenshot(const std::string& png_path) override;
    Vec2 WindowToLogical(float window_x, float window_y) const override;
    // The picture kept for drawing a small change alone, at the window's pixels; false until a frame
    // was drawn that way. Shows that a part drawn again matches the whole frame drawn anew.
    bool SaveCanvas(const std::string& png_path);

    const Letterbox& CurrentLetterbox() const { return letterbox_; }
    // Frames actually drawn and presented since the window opened.
    std::size_t PresentedFrames() const { return presented_frames_; }
    // The quads of the last finished frame, those that can show.
    const std::vector<DrawQuad>& LastFrame() const { return last_frame_; }

  protected:
    // A screenshot redraws the frame at the logical size, one texel a pixel.
    float PixelScale() const override { return capturing_ ? 1 : letterbox_.scale; }

  private:
    WindowRenderer(std::size_t text_cache_entries, SdlContext video);
    // A change covering at most this share of the screen is drawn again alone, over the canvas that
    // keeps the last picture; a larger one redraws the whole window.
    static constexpr float kPartialRedrawShare = 0.25f;

    void FitLetterbox();
    // The part of the logical screen where this frame's quads differ from the last presented ones,
    // when the two frames pair quad for quad and the part is small; else nullopt.
    std::optional<RectF> ChangedArea() const;
    void DrawLastFrame();
    void Present();
    bool EnsureCanvas();
    void PresentPart(const RectF& changed);

    Letterbox letterbox_;
    bool fills_output_ = false;  // no bars: the logical screen covers the window
    bool capturing_ = false;
    Color clear_;
    std::vector<DrawQuad> frame_;  // this frame's quads, kept for the screenshot
    Color last_clear_;
    std::vector<DrawQuad> last_frame_;
    bool redraw_ = true;
    TexturePtr canvas_;  // the last picture at the window's pixels, for redrawing a part of it
    int canvas_w_ = 0, canvas_h_ = 0;
    bool canvas_holds_frame_ = false;
    std::size_t presented_frames_ = 0;
};

}  // namespace vn
