/*
 * Records what would be drawn and replays it only when a screenshot is asked for. Loading and text
 * calls hand out ids backed by entries that hold a size and the path or text behind it. Quads
 * gather between BeginFrame and EndFrame, which makes them the last frame. SaveScreenshot then
 * translates each id into one of the drawing backend's and passes the frame on.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/DrawingModule.h"
#include "platform/render/PictureSize.h"
#include "platform/render/QuadBounds.h"

namespace vn {

OffscreenRenderer::OffscreenRenderer(bool draw, std::size_t text_cache_entries)
    : draw_(draw), text_(text_cache_entries) {}

OffscreenRenderer::~OffscreenRenderer() = default;

TextureId OffscreenRenderer::Add(Entry entry) {
    const TextureId id = next_++;
    entries_.emplace(id, std::move(entry));
    return id;
}

TextureId OffscreenRenderer::LoadTexture(const std::string& path) {
    if (auto it = by_path_.find(path); it != by_path_.end()) return it->second;
    std::string error;
    TextureId id = 0;
    if (const auto size = PictureSize(path, error))
        id = Add({*size, path, {}, 0});
    else
        Log::Warn("render: cannot load picture " + path + ": " + error);
    // A failure is remembered as id 0, so a missing picture is read and logged once per path.
    by_path_.emplace(path, id);
    return id;
}

Vec2 OffscreenRenderer::TextureSize(TextureId id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? Vec2{} : it->second.size;
}

TextMetrics OffscreenRenderer::MeasureText(const std::string& utf8, int font_size) {
    return MeasureCachedText(text_, fonts_, *this, utf8, font_size);
}

TextureId OffscreenRenderer::TextTexture(const std::string& utf8, int font_size) {
    if (TextureId* id = text_.Find({font_size, utf8})) return *id;
    const TextMetrics metrics = fonts_.Measure(utf8, font_size);
    // Text without a box, such as an empty string or any text when there is no font, gets id 0 and
    // is not cached.
    if (metrics.width <= 0 || metrics.height <= 0) return 0;
    const TextureId id = Add({{metrics.width, metrics.height}, {}, utf8, font_size});
    // Entries go together with the cache slots that named them, so changing labels do not pile up.
    // A dropped id then has size zero and translates to 0.
    for (auto& [key, dropped] : text_.Put({font_size, utf8}, id)) entries_.erase(dropped);
    return id;
}

void OffscreenRenderer::BeginFrame(Color clear) {
    clear_ = clear;
    frame_.clear();
}

void OffscreenRenderer::Draw(const DrawQuad& quad) {
    if (draw_ && QuadShows(quad)) frame_.push_back(quad);
}

void OffscreenRenderer::EndFrame() {
    last_clear_ = clear_;
    // Swapping lets the two vectors trade storage instead of copying. Since a screenshot reads
    // only the finished frame, one taken between BeginFrame and EndFrame shows the frame before.
    last_frame_.swap(frame_);
    frame_.clear();
}

TextureId OffscreenRenderer::DrawnTexture(TextureId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return 0;
    const Entry& entry = it->second;
    // The drawing backend keeps its own caches by path and by text, so asking each time is cheap.
    return entry.path.empty() ? drawing_->TextTexture(entry.text, entry.font_size)
                              : drawing_->LoadTexture(entry.path);
}

bool OffscreenRenderer::SaveScreenshot(const std::string& png_path) {
    if (!draw_) {
        Log::Warn("render: no screenshot " + png_path + ": this offscreen backend does not draw");
        return false;
    }
    if (!drawing_) {
        if (drawing_failed_) return false;  // said once already
        const DrawingApi* module = LoadDrawingModule();
        // The module gives up ownership of the backend it returns, and the unique_ptr takes it.
        // The backend is kept, so later screenshots reuse its textures.
        if (module) drawing_.reset(module->open_offscreen());
        if (!drawing_) {
            drawing_failed_ = true;
            // Logged only when the module loaded but gave no backend; a module that does not load
            // has its own log line.
            if (module) Log::Error("render: no screenshot " + png_path + ": the drawing module cannot draw");
            return false;
        }
    }
    drawing_->BeginFrame(last_clear_);
    for (const DrawQuad& quad : last_frame_) {
        // A copy is changed, because the stored frame must keep this class's ids for another
        // screenshot of it. Quads with texture 0 pass through untouched.
        DrawQuad drawn = quad;
        if (quad.texture != 0) {
            // A texture the drawing side cannot make shows nothing, as it would have drawn directly.
            drawn.texture = DrawnTexture(quad.texture);
            if (drawn.texture == 0) continue;
        }
        drawing_->Draw(drawn);
    }
    drawing_->EndFrame();
    return drawing_->SaveScreenshot(png_path);
}

Vec2 OffscreenRenderer::WindowToLogical(float window_x, float window_y) const {
    // One window pixel is one logical pixel here, so only y flips: window y 0 is the top,
    // kLogicalHeight.
    return {window_x, float(kLogicalHeight) - window_y};
}

}  // namespace vn
