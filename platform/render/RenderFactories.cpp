/*
 * Hands out the offscreen renderer as a RenderBackend, passing `draw` on unchanged.
 */
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderBackend.h"

namespace vn {

std::unique_ptr<RenderBackend> CreateOffscreenRenderer(bool draw) {
    return std::make_unique<OffscreenRenderer>(draw);
}

}  // namespace vn
