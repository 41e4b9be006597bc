#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/render/FontSet.h"
#include "platform/render/LruCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlContext.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/TextureStore.h"
#include "platform/render/VectorRasters.h"

namespace vn {

// What the window and the software renderer share: textures, text and quads over one SDL_Renderer.
// Without a renderer (one that could not start) it still loads pictures for their sizes and measures
// text, so layout is the same whether or not pixels are made.
class SdlRenderer : public RenderBackend {
  public:
    static constexpr std::size_t kDefaultTextCacheEntries = 512;

    ~SdlRenderer() override = default;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId LoadTexture(const std::string& path) override;
    Vec2 TextureSize(TextureId id) const override;
    TextMetrics MeasureText(const std::string& utf8, int font_size) override;
    TextureId TextTexture(const std::string& utf8, int font_size) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override;
    bool Draws() const override { return renderer_ != nullptr; }

    std::size_t CachedTextCount() const { return text_.Size(); }
    std::size_t CachedRasterCount() const { return rasters_.Count(); }
    // Quads given to SDL since the frame began; those that cannot show are left out.
    std::size_t QuadsDrawn() const { return quads_drawn_; }

  protected:
    // A window backend passes in the video part it holds, kept for as long as its window lives.
    SdlRenderer(std::size_t text_cache_entries, std::optional<SdlContext> video);

    // The subclass hands over what it draws on; the base destroys textures, then the renderer, then
    // the window or surface, in that order.
    void Attach(WindowPtr window, SurfacePtr surface, RendererPtr renderer);
    SDL_Window* Window() const { return window_.get(); }
    SDL_Surface* Surface() const { return surface_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }

    // Output pixels per logical pixel where quads are drawn now: SVGs are rasterised for it.
    virtual float PixelScale() const { return 1; }
    // Clears the logical screen and starts drawing a frame; the window first sets up its letterbox.
    // `fills_output`: the logical screen covers the whole target, no bars beside it.
    void ClearLogical(Color clear, bool fills_output = false);
    // The last frame drawn showed a picture filtered because its size changed since the frame before
    // (a tween): drawn again once it rests, it is copied texel for texel.
    bool DrewMovingPictures() const { return drew_moving_; }
    void ResetQuadsDrawn() { quads_drawn_ = 0; }
    // SDL forgets the clip rectangle when the render target changes.
    void ForgetClip() { clip_set_ = false; }
    // Draws (and clears) only within `area` of the logical screen until called again with nullopt:
    // a window redrawing just the part of its picture that changed.
    void LimitDrawing(const std::optional<RectF>& area);
    // Logs the first failure of each SDL call by name; true when `result` is a success.
    bool Check(int result, const char* call);

  private:
    // False when nothing within `clip` may be drawn.
    bool SetClip(const std::optional<RectF>& clip);
    bool EnsureWhite();
    // The texture, and its texel size, that draws `entry` sharply over `quad`.
    VectorRasters::Raster TextureFor(TextureId id, const TextureStore::Entry& entry, const DrawQuad& quad);
    void DrawFlat(const DrawQuad& quad);
    // Notes the size `quad` shows its picture at in this frame; true when it is the size of the frame
    // before, or the picture was not drawn then.
    bool AtRest(const DrawQuad& quad);
    // An unturned quad showing its whole SVG picture at rest: rasterised to the output pixels it covers
    // and copied texel for texel. False when the quad is not one of those.
    bool DrawExact(const DrawQuad& quad, const TextureStore::Entry& entry, bool at_rest);

    std::optional<SdlContext> video_;
    SdlContext image_{SdlContext::Part::Image};
    FontSet fonts_;
    WindowPtr window_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    TextureStore textures_;
    VectorRasters rasters_;
    // A turned flat quad is this stretched. SDL's software renderer cannot clip a stretched copy of a
    // single texel (the clipped source rounds to nothing), so it is a few texels wide; unturned flat
    // quads are filled rectangles, which clip exactly.
    static constexpr int kWhiteTexels = 16;
    TexturePtr white_;
    std::map<std::string, TextureId> by_path_;
    TextCache text_;
    bool clip_set_ = false;
    std::optional<SDL_Rect> clip_;
    std::optional<SDL_Rect> limit_;
    std::set<std::string> failed_calls_;
    std::size_t quads_drawn_ = 0;
    // Each picture's sizes (logical) drawn in the frame before and in this one.
    std::set<std::tuple<TextureId, float, float>> sizes_before_, sizes_now_;
    bool drew_moving_ = false;
};

}  // namespace vn
