#pragma once
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace vn {

// What the drawing module gives: SDL, its software renderer and its image decoders live in a shared
// library of their own (varnelo-drawing.so), which headless programs load the first time they draw
// (a screenshot) and which programs that never draw never load.
struct DrawingApi {
    int version = 0;
    // A backend drawing into a logical-size picture; null when it cannot start (it logs why).
    RenderBackend* (*open_offscreen)() = nullptr;
    // ScaledPng.h's ScalePngFile.
    bool (*scale_png)(const char* from, const char* to, int width, int height) = nullptr;
};

inline constexpr int kDrawingApiVersion = 1;
// The one symbol the module exports: extern "C" const DrawingApi* vn_drawing_api();
inline constexpr const char* kDrawingApiSymbol = "vn_drawing_api";

// The module, loaded on first use: $VN_DRAWING_MODULE when set, else beside the program, else in
// ../lib/varnelo beside it (installed), else where the build put it. null and one log line when it is
// missing or does not fit; nothing is drawn then.
const DrawingApi* LoadDrawingModule();

}  // namespace vn
