#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "tests/platform/render/ScopedEnv.h"
#include "tests/platform/store/FileTest.h"

namespace vn::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
    friend void PrintTo(const Rgba& c, std::ostream* os) {
        *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

// Channels within `tolerance` of each other: scaling and blending round a little.
MATCHER_P2(NearColor, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

// A saved PNG read back through SDL_image, addressed in logical pixels (origin bottom-left).
class Picture {
  public:
    explicit Picture(const fs::path& png) {
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        if (!loaded) return;
        pixels_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool Loaded() const { return pixels_ != nullptr; }
    int Width() const { return pixels_->w; }
    int Height() const { return pixels_->h; }

    Rgba At(int x, int y) const {
        const int row = pixels_->h - 1 - y;
        const auto* p = static_cast<const Uint8*>(pixels_->pixels) + row * pixels_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // How many pixels of the logical rectangle are not `background`.
    int CountNot(Rgba background, int x, int y, int w, int h) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (!(At(i, j) == background)) ++n;
        return n;
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> pixels_;
};

inline std::string DataFile(const char* name) {
    return std::string(VN_TEST_DATA_DIR) + "/" + name;
}

inline const Color kBlack{0, 0, 0, 1};
inline const Rgba kBlackPixel{0, 0, 0, 255};

template <typename Backend>
Backend MakeDrawingBackend();
template <>
inline OffscreenRenderer MakeDrawingBackend<OffscreenRenderer>() {
    return OffscreenRenderer(true);
}
template <>
inline SoftwareRenderer MakeDrawingBackend<SoftwareRenderer>() {
    return SoftwareRenderer();
}

// A backend that draws, and a way to look at what it drew.
template <typename Backend>
class DrawingTest : public FileTest {
  protected:
    Picture Shoot(const DrawQuad& quad, Color clear = kBlack) {
        backend.BeginFrame(clear);
        backend.Draw(quad);
        backend.EndFrame();
        return Save();
    }
    Picture Save() {
        const fs::path png = scratch / ("shot" + std::to_string(shots_++) + ".png");
        EXPECT_TRUE(backend.SaveScreenshot(png.string()));
        return Picture(png);
    }

    Backend backend = MakeDrawingBackend<Backend>();

  private:
    int shots_ = 0;
};

// The headless backend, drawing through the drawing module it loads, as the game's screenshots are made.
using OffscreenTest = DrawingTest<OffscreenRenderer>;
// SDL's software renderer itself, for what only it keeps (the rasters of vector pictures).
using SoftwareTest = DrawingTest<SoftwareRenderer>;

}  // namespace vn::test
