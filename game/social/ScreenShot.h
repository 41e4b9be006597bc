#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vn {

// Screenshots of the game screen in the data folder ("Screenshot.png"). The callbacks hear whether
// the file was written.
class ScreenShot : public Component {
  public:
    using Callback = std::function<void(bool written)>;
    static constexpr const char* kFileName = "Screenshot.png";
    static constexpr int kShareHeight = 500;

    static std::string FilePath();
    static std::string FileName() { return kFileName; }

    // The whole screen at its own size.
    static Task ICaptureScreenshot(Callback callback = nullptr);
    // The screen scaled (bilinear) to 500 pixels high, its width in proportion (truncated).
    static Task ITakeScreenShot(Callback callback = nullptr);
    // What ITakeScreenShot writes for a screen of this size.
    static int ShareWidth(int screen_width, int screen_height);

    // The file's bytes; none (logged as a warning) when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadPngFile(const std::string& path);

    // For a button: takes the scaled screenshot.
    void TakeScreenShot();

  private:
    static void Finish(bool written, const Callback& callback);
};

}  // namespace vn
