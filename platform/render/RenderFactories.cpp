#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/WindowRenderer.h"

namespace vn {

std::unique_ptr<RenderBackend> CreateWindowRenderer(const std::string& title, int window_w, int window_h) {
    return WindowRenderer::Open(title, window_w, window_h);
}

std::unique_ptr<RenderBackend> CreateOffscreenRenderer(bool draw) {
    return std::make_unique<OffscreenRenderer>(draw);
}

}  // namespace vn
