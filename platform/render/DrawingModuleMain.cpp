// The drawing module's entry point: what headless programs load the first time they draw.
#include "platform/render/DrawingModule.h"
#include "platform/render/SdlScaledPng.h"
#include "platform/render/SoftwareRenderer.h"

namespace {

vn::RenderBackend* OpenOffscreen() {
    auto backend = std::make_unique<vn::SoftwareRenderer>();
    if (!backend->Draws()) return nullptr;
    return backend.release();
}

bool ScalePng(const char* from, const char* to, int width, int height) {
    return vn::ScalePngFileWithSdl(from, to, width, height);
}

const vn::DrawingApi kApi{vn::kDrawingApiVersion, &OpenOffscreen, &ScalePng};

}  // namespace

extern "C" __attribute__((visibility("default"))) const vn::DrawingApi* vn_drawing_api() {
    return &kApi;
}
