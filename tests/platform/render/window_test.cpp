/*
 * Checks the window backend, from mapping window pixels to the logical screen up to deciding how
 * much of a frame to draw. Letterbox tests are plain arithmetic; the others open a real window, so
 * they need a video driver that works. Frames always go through BeginFrame, Draw and EndFrame, and
 * the counters read afterwards tell whether the frame was presented and how many quads it cost.
 * Screenshots give the logical 720 by 1280 picture whatever the window's size, which lets pixels
 * be checked at logical coordinates.
 */
#include "platform/render/Letterbox.h"
#include "platform/render/WindowRenderer.h"
#include "tests/platform/render/RenderTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

// A hundredth of a pixel of slack, since scales such as 0.5625 and the halved bars go through
// float arithmetic.
MATCHER_P2(NearPoint, x, y, "") {
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

struct MappingCase {
    const char* name;
    int output_w, output_h;
    float pixel_ratio;
    Vec2 window;   // window pixel, origin top-left
    Vec2 logical;  // where it lands, origin bottom-left
    friend void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }
};

class LetterboxTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(LetterboxTest, WindowPixelMapsToLogicalPixel) {
    const MappingCase& c = GetParam();
    // output_w and output_h count output pixels while the mapped point is in window pixels;
    // pixel_ratio links the two. With ratio 2, window x 405 is output x 810, and 810 / 1.125 gives
    // logical 720.
    const Letterbox box = Letterbox::Fit(c.output_w, c.output_h, c.pixel_ratio);
    EXPECT_THAT(box.WindowToLogical(c.window.x, c.window.y), NearPoint(c.logical.x, c.logical.y));
}

// In the square window the scale is 1000 / 1280 = 0.78125, so the picture is 562.5 wide with bars
// of 218.75. Points in a bar are not clamped: x 100 gives (100 - 218.75) / 0.78125 = -152, which
// lets a caller tell that it lies outside. The y axis flips, so window top is logical 1280.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(MappingCase{"ExactFitTopLeft", 405, 720, 1, {0, 0}, {0, 1280}},
                      MappingCase{"ExactFitBottomRight", 405, 720, 1, {405, 720}, {720, 0}},
                      MappingCase{"ExactFitCentre", 405, 720, 1, {202.5f, 360}, {360, 640}},
                      MappingCase{"SquareWindowCentre", 1000, 1000, 1, {500, 500}, {360, 640}},
                      MappingCase{"SquareWindowLeftBarEdge", 1000, 1000, 1, {218.75f, 0}, {0, 1280}},
                      MappingCase{"SquareWindowInTheLeftBar", 1000, 1000, 1, {100, 500}, {-152, 640}},
                      MappingCase{"TallWindowTopBarEdge", 720, 2000, 1, {0, 360}, {0, 1280}},
                      MappingCase{"TallWindowBottomBarEdge", 720, 2000, 1, {720, 1640}, {720, 0}},
                      MappingCase{"DoubleDensity", 810, 1440, 2, {405, 720}, {720, 0}},
                      MappingCase{"DoubleDensityCentre", 810, 1440, 2, {202.5f, 360}, {360, 640}}),
    [](const ::testing::TestParamInfo<MappingCase>& c) { return std::string(c.param.name); });

TEST(LetterboxFitTest, BarsGoOnTheLongSide) {
    const Letterbox wide = Letterbox::Fit(1000, 1000);
    EXPECT_FLOAT_EQ(wide.scale, 1000.f / 1280);
    // Offsets are in logical units, not window pixels: the window is 1000 / 0.78125 = 1280 units
    // wide, and (1280 - 720) / 2 leaves 280 a side.
    EXPECT_EQ(wide.offset_x, 280);
    EXPECT_EQ(wide.offset_y, 0);
    const Letterbox tall = Letterbox::Fit(720, 2000);
    EXPECT_FLOAT_EQ(tall.scale, 1);
    EXPECT_EQ(tall.offset_x, 0);
    EXPECT_EQ(tall.offset_y, 360);
}

class WindowRendererTest : public FileTest {};

TEST_F(WindowRendererTest, DrawsLetterboxedAndScreenshotsTheLogicalScreen) {
    auto window = WindowRenderer::Open("varnelo test", 1000, 1000);
    ASSERT_TRUE(window);
    EXPECT_THAT(window->WindowToLogical(500, 500), NearPoint(360, 640));
    // The lower end of the left bar's inner edge is the logical origin, bottom-left.
    EXPECT_THAT(window->WindowToLogical(218.75f, 1000), NearPoint(0, 0));

    DrawQuad quad;
    quad.dst = {100, 200, 50, 80};
    quad.color = Color{1, 0, 0, 1};
    window->BeginFrame(Color{0, 0, 1, 1});
    window->Draw(quad);
    window->EndFrame();
    const fs::path png = scratch / "window.png";
    ASSERT_TRUE(window->SaveScreenshot(png.string()));

    const Picture shot(png);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), kLogicalWidth);
    EXPECT_EQ(shot.Height(), kLogicalHeight);
    // x 120 lies inside the quad's 100 to 150, and x 90 just left of it shows the clear colour.
    EXPECT_EQ(shot.At(120, 230), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(90, 230), (Rgba{0, 0, 255, 255}));
}

TEST_F(WindowRendererTest, BigWindowRasterisesSvgFinerButLaysItOutAtItsOwnSize) {
    auto window = WindowRenderer::Open("varnelo test", 1440, 2560);
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(window->CurrentLetterbox().scale, 2);
    // The window's scale of 2 must not leak into the size: layout code would otherwise change with
    // the window.
    EXPECT_EQ(window->TextureSize(window->LoadTexture(DataFile("halves.svg"))), (Vec2{120, 60}));
}

TEST_F(WindowRendererTest, PresentsAFrameOnlyWhenItsPictureChanged) {
    auto window = WindowRenderer::Open("varnelo test", 405, 720);
    ASSERT_TRUE(window);
    DrawQuad quad;
    quad.dst = {100, 200, 50, 80};
    quad.color = Color{1, 0, 0, 1};
    DrawQuad off_screen = quad;
    off_screen.dst.x = 900;
    // Returns the running total of presented frames, so an unchanged number means that this frame
    // was skipped. Both the clear colour and the quads that can show count as the picture.
    auto frame = [&](Color clear, std::vector<DrawQuad> quads) {
        window->BeginFrame(clear);
        for (const DrawQuad& q : quads) window->Draw(q);
        window->EndFrame();
        return window->PresentedFrames();
    };
    const Color blue{0, 0, 1, 1};
    EXPECT_EQ(frame(blue, {quad}), 1u);
    EXPECT_EQ(frame(blue, {quad}), 1u);
    EXPECT_EQ(frame(blue, {quad, off_screen}), 1u) << "a quad that cannot show changes nothing";
    DrawQuad moved = quad;
    moved.dst.x += 1;
    EXPECT_EQ(frame(blue, {moved}), 2u);
    EXPECT_EQ(frame(Color{0, 1, 0, 1}, {moved}), 3u);
    // Forces one frame through although nothing changed; the second identical frame after it is
    // skipped again, so the request is used up.
    window->RedrawNextFrame();
    EXPECT_EQ(frame(Color{0, 1, 0, 1}, {moved}), 4u);
    EXPECT_EQ(frame(Color{0, 1, 0, 1}, {moved}), 4u);

    const fs::path png = scratch / "still.png";
    // The last frame was skipped, yet the screenshot must still show its content: the moved quad
    // now spans x 101 to 151 on green.
    ASSERT_TRUE(window->SaveScreenshot(png.string()));
    const Picture shot(png);
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.At(121, 230), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(90, 230), (Rgba{0, 255, 0, 255}));
}

// A small change is drawn again alone over the kept picture, and the picture then is the one the
// whole frame drawn anew gives, pixel for pixel, edges of turned and half-clear quads included.
TEST_F(WindowRendererTest, ASmallChangeIsDrawnAloneAndMatchesTheWholeFrame) {
    auto window = WindowRenderer::Open("varnelo test", kLogicalWidth, kLogicalHeight);
    ASSERT_TRUE(window);
    // At scale 1 the kept picture and the screenshot have the same pixels, without which the
    // comparison below would mean nothing.
    ASSERT_FLOAT_EQ(window->CurrentLetterbox().scale, 1);
    DrawQuad backdrop;
    backdrop.dst = {0, 300, 720, 640};
    backdrop.color = Color{0.2f, 0.5f, 0.3f, 1};
    DrawQuad far_away;
    far_away.dst = {500, 1000, 100, 100};
    far_away.color = Color{1, 1, 0, 1};
    DrawQuad flame;
    flame.dst = {100, 400, 44, 40};
    flame.rotation_deg = 10;
    flame.color = Color{1, 0.4f, 0, 0.6f};
    auto frame = [&](const DrawQuad& changing) {
        window->BeginFrame(kBlack);
        for (const DrawQuad& q : {backdrop, changing, far_away}) window->Draw(q);
        window->EndFrame();
    };
    frame(flame);
    EXPECT_FALSE(window->SaveCanvas((scratch / "none.png").string())) << "the first frame is drawn whole";
    DrawQuad flicker = flame;
    // Slightly larger and shifted against flame, so the area to redraw has to cover both the old
    // and the new shape; otherwise a rim of the larger one would remain when flame returns.
    flicker.dst = {96, 398, 48, 46};
    flicker.color.a = 0.9f;
    frame(flicker);
    EXPECT_EQ(window->QuadsDrawn(), 3u) << "the kept picture is drawn whole the first time";
    // Backdrop and flame touch the changed area and are drawn again in order; far_away starts at y
    // 1000, well above it.
    frame(flame);
    EXPECT_EQ(window->QuadsDrawn(), 2u) << "the far quad lies outside the change";
    EXPECT_EQ(window->PresentedFrames(), 3u);

    const fs::path kept = scratch / "kept.png", whole = scratch / "whole.png";
    // SaveCanvas writes the kept picture as patched, while SaveScreenshot supplies the whole frame
    // to compare it with.
    ASSERT_TRUE(window->SaveCanvas(kept.string()));
    ASSERT_TRUE(window->SaveScreenshot(whole.string()));
    const Picture a(kept), b(whole);
    ASSERT_TRUE(a.Loaded() && b.Loaded());
    int differ = 0;
    for (int y = 0; y < kLogicalHeight; ++y)
        for (int x = 0; x < kLogicalWidth; ++x)
            if (!(a.At(x, y) == b.At(x, y))) ++differ;
    EXPECT_EQ(differ, 0);

    // The backdrop covers 720 by 640, half of the screen, which is too much to patch.
    DrawQuad big = backdrop;
    big.color = Color{0, 0, 1, 1};
    window->BeginFrame(kBlack);
    for (const DrawQuad& q : {big, flame, far_away}) window->Draw(q);
    window->EndFrame();
    EXPECT_EQ(window->QuadsDrawn(), 3u) << "a large change redraws the whole window";
    EXPECT_FALSE(window->SaveCanvas(kept.string())) << "the kept picture is stale after a whole redraw";
}

TEST_F(WindowRendererTest, NoDisplayGivesNoBackendAndOneLogLine) {
    // Set before Open, which picks the video driver; the caller gets a null pointer to test, not a
    // crash.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-video-driver");
    EXPECT_EQ(WindowRenderer::Open("varnelo test", 405, 720), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no display")));
}

}  // namespace
}  // namespace vn::test
