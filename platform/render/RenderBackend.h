#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace vn {

// Logical screen: 720 x 1280 pixels, origin bottom-left, y up. Backends scale it into the window.
inline constexpr int kLogicalWidth = 720;
inline constexpr int kLogicalHeight = 1280;

using TextureId = std::uint32_t;  // 0 = none

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // x, y = bottom-left corner in logical pixels
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

struct DrawQuad {
    TextureId texture = 0;   // 0 draws a flat rectangle in `color`
    RectF dst;               // before rotation
    float rotation_deg = 0;  // counter-clockwise about `pivot`
    Vec2 pivot{0.5f, 0.5f};  // within dst, 0..1 from bottom-left
    Color color;             // multiplies the texture; alpha included
    RectF uv{0, 0, 1, 1};    // source rectangle in texture space (0..1, origin top-left); past 1 the texture
                             // repeats (scrolling), a negative extent mirrors it
    std::optional<RectF> clip;  // logical clip rectangle (scroll views)
    friend bool operator==(const DrawQuad&, const DrawQuad&) = default;
};

struct TextMetrics {
    float width = 0, height = 0;
};

// What the widgets draw with. Two implementations: an SDL2 window and an offscreen one (headless).
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Loads an SVG or PNG file (absolute path) once; 0 and one log line when it cannot be read.
    virtual TextureId LoadTexture(const std::string& path) = 0;
    // The size the picture is laid out at: an SVG's own width and height however finely it was
    // rasterised. {0, 0} for 0 and for ids the backend no longer knows.
    virtual Vec2 TextureSize(TextureId id) const = 0;

    // Single-line, single-colour text in the CJK font. Cached by (text, size); colour is applied at draw.
    // The cache is bounded, so ask for the texture every frame rather than keeping the id: an id the
    // cache dropped draws nothing. Without a font both give 0.
    virtual TextMetrics MeasureText(const std::string& utf8, int font_size) = 0;
    virtual TextureId TextTexture(const std::string& utf8, int font_size) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Texture 0 draws a flat quad in the colour, so missing art shows without breaking anything.
    virtual void Draw(const DrawQuad& quad) = 0;
    virtual void EndFrame() = 0;  // presents (window) or keeps the picture (offscreen)
    // The window lost or changed its picture (exposed, resized, targets reset): the next frame is
    // presented even when its quads are the same as the last one's.
    virtual void RedrawNextFrame() {}

    // Writes the last finished frame as a PNG. Returns false (and logs) on failure.
    virtual bool SaveScreenshot(const std::string& png_path) = 0;

    // Headless backends may skip pixel work entirely; widgets still lay out through MeasureText.
    virtual bool Draws() const = 0;

    // Window pixel (origin top-left, as SDL reports it) to logical pixel (origin bottom-left).
    // The offscreen backend maps 1:1 with the y flip.
    virtual Vec2 WindowToLogical(float window_x, float window_y) const = 0;
};

// The headless backend (OffscreenRenderer.h). With draw=false nothing is ever rasterised (fast logic
// runs); with draw=true screenshots load the drawing module. The window's backend is WindowRenderer.h's.
std::unique_ptr<RenderBackend> CreateOffscreenRenderer(bool draw);

}  // namespace vn
