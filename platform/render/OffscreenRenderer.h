#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/FontSet.h"
#include "platform/render/LruCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/RenderBackend.h"

namespace vn {

// The headless backend. It lays out without SDL: pictures are sized from their files' headers and text
// is measured by the same shaping the window draws with. Each frame's quads are kept; a screenshot
// loads the drawing module (DrawingModule.h) the first time, hands it the last frame and has it write
// the picture. Built with draw=false it never loads the module and makes no screenshots.
class OffscreenRenderer : public RenderBackend {
  public:
    static constexpr std::size_t kDefaultTextCacheEntries = 512;

    explicit OffscreenRenderer(bool draw, std::size_t text_cache_entries = kDefaultTextCacheEntries);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    TextureId LoadTexture(const std::string& path) override;
    Vec2 TextureSize(TextureId id) const override;
    TextMetrics MeasureText(const std::string& utf8, int font_size) override;
    TextureId TextTexture(const std::string& utf8, int font_size) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& png_path) override;
    bool Draws() const override { return draw_; }
    Vec2 WindowToLogical(float window_x, float window_y) const override;

    std::size_t CachedTextCount() const { return text_.Size(); }
    // The quads of the last finished frame, those that can show (none when it does not draw).
    const std::vector<DrawQuad>& LastFrame() const { return last_frame_; }

  private:
    // What an id stands for, so the drawing backend can make the same picture: a file or a text.
    struct Entry {
        Vec2 size;
        std::string path;  // a picture; empty for text
        std::string text;
        int font_size = 0;
    };
    TextureId Add(Entry entry);
    // The drawing backend's id for one of ours; 0 when it has none.
    TextureId DrawnTexture(TextureId id);

    bool draw_;
    FontSet fonts_;
    std::map<TextureId, Entry> entries_;
    TextureId next_ = 1;  // ids are never reused: a dropped text's id draws nothing
    std::map<std::string, TextureId> by_path_;
    TextCache text_;
    Color clear_, last_clear_;
    std::vector<DrawQuad> frame_, last_frame_;
    std::unique_ptr<RenderBackend> drawing_;  // made by the drawing module at the first screenshot
    bool drawing_failed_ = false;
};

}  // namespace vn
