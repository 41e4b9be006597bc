/*
 * Leaves the scaling to the drawing module, asked for on each call; without one it logs and
 * returns false before touching either file.
 */
#include "platform/render/ScaledPng.h"

#include "platform/core/Log.h"
#include "platform/render/DrawingModule.h"

namespace vn {

bool ScalePngFile(const std::string& from, const std::string& to, int width, int height) {
    const DrawingApi* drawing = LoadDrawingModule();
    if (!drawing) {
        Log::Error("render: cannot scale " + from + ": no drawing module");
        return false;
    }
    return drawing->scale_png(from.c_str(), to.c_str(), width, height);
}

}  // namespace vn
