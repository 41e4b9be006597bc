// SVG pictures drawn at the size they are shown: sharp edges at any scale, rasters kept per size.
#include "platform/render/VectorRasters.h"

#include <fstream>
#include <iterator>

#include "platform/render/ImageFile.h"
#include "platform/render/WindowRenderer.h"
#include "tests/platform/render/RenderTest.h"

namespace vn::test {
namespace {

// Pixels of row `y` from x0 to x1 that are neither the dot's white nor the black around it: an edge
// drawn at its size takes a pixel or two, an enlarged small picture smears it over many.
int Blurred(const Picture& shot, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const int r = shot.At(x, y).r;
        if (r > 24 && r < 231) ++n;
    }
    return n;
}

DrawQuad Dot(TextureId texture, RectF dst) {
    DrawQuad quad;
    quad.texture = texture;
    quad.dst = dst;
    quad.color = Color{1, 1, 1, 1};
    return quad;
}

using VectorRastersTest = SoftwareTest;

TEST_F(VectorRastersTest, APictureDrawnFortyTimesItsSizeKeepsSharpEdges) {
    const TextureId dot = backend.LoadTexture(DataFile("dot.svg"));
    ASSERT_NE(dot, 0u);
    EXPECT_EQ(backend.TextureSize(dot), (Vec2{12, 12})) << "laid out at its own size";
    const Picture shot = Shoot(Dot(dot, {100, 100, 480, 480}));
    EXPECT_EQ(shot.At(340, 340), (Rgba{255, 255, 255, 255}));
    EXPECT_LE(Blurred(shot, 340, 100, 580), 4);
    EXPECT_EQ(backend.CachedRasterCount(), 1u);
}

TEST_F(VectorRastersTest, APictureAtRestHasItsOwnRasterAndAGrowingOneSharesStepRasters) {
    const TextureId dot = backend.LoadTexture(DataFile("dot.svg"));
    for (int i = 0; i < 3; ++i) Shoot(Dot(dot, {0, 0, 300, 300}));
    EXPECT_EQ(backend.CachedRasterCount(), 1u) << "at rest: one raster of the pixels it covers";
    Shoot(Dot(dot, {0, 0, 301, 301}));
    Shoot(Dot(dot, {0, 0, 302, 302}));
    EXPECT_EQ(backend.CachedRasterCount(), 2u) << "growing: sizes within one step share a raster";
    Shoot(Dot(dot, {0, 0, 302, 302}));
    EXPECT_EQ(backend.CachedRasterCount(), 3u) << "at rest again: a raster of its own pixels";
    for (int w = 100; backend.CachedRasterCount() < VectorRasters::kDefaultEntries; w += 40)
        Shoot(Dot(dot, {0, 0, float(w), float(w)}));
    Shoot(Dot(dot, {0, 0, 700, 700}));
    EXPECT_EQ(backend.CachedRasterCount(), VectorRasters::kDefaultEntries) << "the oldest are dropped";
}

// At rest and unturned, a picture's pixels are its raster's, copied one for one wherever the quad's
// edges fall: no filtering softens it.
TEST_F(VectorRastersTest, APictureAtRestIsCopiedTexelForTexel) {
    const TextureId dot = backend.LoadTexture(DataFile("dot.svg"));
    std::string svg, error;
    {
        std::ifstream in(DataFile("dot.svg"));
        svg.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const RectF dst : {RectF{40, 50, 100, 100}, RectF{40.3f, 50.4f, 99.6f, 99.8f}}) {
        Shoot(Dot(dot, dst));  // the frame its size changed in; the next one finds it at rest
        const Picture shot = Shoot(Dot(dot, dst));
        const SurfacePtr raster = RasteriseSvg(svg, 100, error);
        ASSERT_TRUE(raster) << error;
        SurfacePtr rgba{SDL_ConvertSurfaceFormat(raster.get(), SDL_PIXELFORMAT_RGBA32, 0)};
        int differing = 0;
        for (int row = 0; row < 100; ++row)
            for (int col = 0; col < 100; ++col) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch + col * 4;
                // White over black: the picture's alpha is the pixel's brightness.
                const Rgba seen = shot.At(40 + col, 50 + 99 - row);
                if (std::abs(seen.r - p[3]) > 1) ++differing;
            }
        EXPECT_EQ(differing, 0) << "drawn at " << dst.x << ", " << dst.y;
    }
}

struct WidthCase {
    Vec2 size, covered;
    int width;
};

class RasterWidthTable : public ::testing::TestWithParam<WidthCase> {};

TEST_P(RasterWidthTable, CoversTheQuadAtTheLargerScaleRoundedUpToItsStep) {
    EXPECT_EQ(VectorRasters::RasterWidth(GetParam().size, GetParam().covered), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Cases, RasterWidthTable,
                         ::testing::Values(WidthCase{{120, 60}, {120, 60}, 120},
                                           WidthCase{{120, 60}, {240, 200}, 400},       // the taller scale
                                           WidthCase{{100, 100}, {1000.5f, 10}, 1024},  // steps of 32
                                           WidthCase{{120, 60}, {-240, 120}, 240},      // mirrored
                                           WidthCase{{10, 10}, {1e6f, 1}, VectorRasters::kMaxWidth},
                                           WidthCase{{0, 10}, {100, 100}, 1}));

class VectorWindowTest : public FileTest {};

TEST_F(VectorWindowTest, ABigWindowRasterisesAtItsPixelsAndTheScreenshotAtTheLogicalSize) {
    auto window = WindowRenderer::Open("varnelo test", 1440, 2560);
    ASSERT_TRUE(window);
    ASSERT_FLOAT_EQ(window->CurrentLetterbox().scale, 2);
    const TextureId dot = window->LoadTexture(DataFile("dot.svg"));
    window->BeginFrame(kBlack);
    window->Draw(Dot(dot, {100, 100, 240, 240}));
    window->EndFrame();
    EXPECT_EQ(window->CachedRasterCount(), 1u);
    const fs::path png = scratch / "dot.png";
    ASSERT_TRUE(window->SaveScreenshot(png.string()));
    EXPECT_EQ(window->CachedRasterCount(), 2u) << "one raster for the window, one for the picture";
    const Picture shot(png);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_LE(Blurred(shot, 220, 100, 340), 4);
}

}  // namespace
}  // namespace vn::test
