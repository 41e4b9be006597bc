#pragma once
#include "platform/render/SdlRenderer.h"

namespace vn {

// The headless backend: SDL's software renderer on a logical-size RGBA surface. Needs no video
// driver at all. Built with draw=false it makes no pixels but still sizes pictures and text.
class OffscreenRenderer : public SdlRenderer {
  public:
    explicit OffscreenRenderer(bool draw, std::size_t text_cache_entries = kDefaultTextCacheEntries);

    void EndFrame() override;
    bool SaveScreenshot(const std::string& png_path) override;
    Vec2 WindowToLogical(float window_x, float window_y) const override;
};

}  // namespace vn
