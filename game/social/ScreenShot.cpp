/*
 * Captures the screen to a PNG in the data folder, at full size or scaled for sharing, and reads
 * such files back. Both capture tasks wait a frame, ask the engine for the picture and end in
 * Finish, which logs the result and tells the callback.
 */
#include "game/social/ScreenShot.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ScaledPng.h"

namespace vn {

std::string ScreenShot::FilePath() {
    Engine* engine = Engine::Current();
    const std::string folder = engine ? engine->Options().data_dir : std::string(".");
    return (std::filesystem::path(folder) / kFileName).string();
}

// For a 1080 x 1920 screen, 500 / 1920 * 1080 = 281.25, cut to 281. A height of zero or less gives
// 0 and avoids the division.
int ScreenShot::ShareWidth(int screen_width, int screen_height) {
    return screen_height > 0 ? int(double(kShareHeight) / screen_height * screen_width) : 0;
}

void ScreenShot::Finish(bool written, const Callback& callback) {
    if (written)
        Log::Info("ScreenshotPath---->" + FilePath());
    else
        Log::Warn("ScreenshotPath---->" + FilePath() + " could not be written");
    if (callback) callback(written);
}

Task ScreenShot::ICaptureScreenshot(Callback callback) {
    co_await NextFrame();
    Engine* engine = Engine::Current();
    Finish(engine && engine->Screenshot(FilePath()), callback);
}

Task ScreenShot::ITakeScreenShot(Callback callback) {
    co_await NextFrame();
    Engine* engine = Engine::Current();
    const std::string path = FilePath();
    // The full screen goes next to the picture first; only the scaled one is renamed into place.
    const std::string full = path + ".screen.png";
    const bool captured = engine && engine->Screenshot(full);
    co_await NextFrame();
    // The width follows the logical screen size, not the size of the captured file; without a
    // capture, scaling is skipped.
    const bool written =
        captured && ScalePngFile(full, path, ShareWidth(kLogicalWidth, kLogicalHeight), kShareHeight);
    // The full-size file goes whether or not scaling worked, and a failed removal does not change
    // the result passed on.
    std::error_code ignored;
    std::filesystem::remove(full, ignored);
    Finish(written, callback);
}

std::optional<std::vector<std::uint8_t>> ScreenShot::ReadPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that opens but holds nothing passes this test and gives an empty vector, not nullopt.
    if (!in && !in.eof()) {
        Log::Warn("ScreenshotPath---->" + path + ": cannot be read");
        return std::nullopt;
    }
    Log::Info("ScreenshotPath---->" + path);
    return bytes;
}

void ScreenShot::TakeScreenShot() {
    StartTask(ITakeScreenShot(), "ScreenShot.ITakeScreenShot");
}

}  // namespace vn
