#pragma once
#include "platform/render/SdlRenderer.h"

namespace vn {

// SDL's software renderer on a logical-size RGBA surface: the drawing module's backend, which the
// offscreen backend hands its frames to when a screenshot is asked for. Needs no video driver at all.
class SoftwareRenderer : public SdlRenderer {
  public:
    explicit SoftwareRenderer(std::size_t text_cache_entries = kDefaultTextCacheEntries);

    void EndFrame() override;
    bool SaveScreenshot(const std::string& png_path) override;
    Vec2 WindowToLogical(float window_x, float window_y) const override;
};

}  // namespace vn
