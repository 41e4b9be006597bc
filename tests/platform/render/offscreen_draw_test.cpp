/*
 * Draws quads with the offscreen backend, saves the frame as a PNG, reads it back and checks
 * pixels. Quads and samples share logical coordinates with the origin at the bottom left and y up,
 * so a quad's own numbers say where to look. Shoot covers a frame of one quad; tests that put
 * several quads in one frame call BeginFrame, Draw, EndFrame and then Save themselves. Colours may
 * differ by 2 per channel where scaling, blending or fractions can round.
 */
#include <vector>

#include "tests/platform/render/RenderTest.h"

namespace vn::test {
namespace {

using ::testing::Not;

const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};

// Sets no texture, so the quad is filled with its colour alone. Callers add rotation, clip or
// texture afterwards.
DrawQuad Flat(RectF dst, Color color) {
    DrawQuad quad;
    quad.dst = dst;
    quad.color = color;
    return quad;
}

using OffscreenDrawTest = OffscreenTest;

TEST_F(OffscreenDrawTest, FlatQuadSitsAtItsBottomLeftCornerWithYUp) {
    const Picture shot = Shoot(Flat({100, 200, 50, 80}, Color{1, 0, 0, 1}));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.Width(), kLogicalWidth);
    EXPECT_EQ(shot.Height(), kLogicalHeight);
    // The quad covers x 100 to 149 and y 200 to 279, the far edges 150 and 280 being left out.
    // Sampling just inside and just outside two opposite corners catches a shift by one pixel as
    // well as a flipped y.
    EXPECT_EQ(shot.At(100, 200), kRed);
    EXPECT_EQ(shot.At(149, 279), kRed);
    EXPECT_EQ(shot.At(99, 200), kBlackPixel);
    EXPECT_EQ(shot.At(100, 199), kBlackPixel);
    EXPECT_EQ(shot.At(150, 279), kBlackPixel);
    EXPECT_EQ(shot.At(149, 280), kBlackPixel);
}

TEST_F(OffscreenDrawTest, ColourAndAlphaTintOverTheBackground) {
    struct Case {
        Color color;
        Rgba expected;
    };
    // Colours run from 0 to 1 and are blended over black: white at alpha 0.5 gives 127.5, read as
    // about 128, and 0.2 gives 51. Alpha 0 leaves the background as it was.
    const Case cases[] = {
        {{1, 0, 0, 1}, kRed},
        {{1, 1, 1, 0.5f}, {128, 128, 128, 255}},
        {{0, 1, 0, 0}, kBlackPixel},
        {{0.2f, 0.4f, 0.6f, 1}, {51, 102, 153, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.expected));
        // Each shot clears to black first, so no case blends over the one before. NearColor
        // compares red, green and blue but not alpha.
        EXPECT_THAT(Shoot(Flat({0, 0, 100, 100}, c.color)).At(50, 50), NearColor(c.expected, 2));
    }
}

TEST_F(OffscreenDrawTest, PngAndSvgPicturesKeepTheirOwnSizeAndColours) {
    const TextureId png = backend.LoadTexture(DataFile("quadrants.png"));
    const TextureId svg = backend.LoadTexture(DataFile("halves.svg"));
    // Id 0 stands for a picture that failed to load.
    ASSERT_NE(png, 0u);
    ASSERT_NE(svg, 0u);
    EXPECT_EQ(backend.TextureSize(png), (Vec2{8, 8}));
    EXPECT_EQ(backend.TextureSize(svg), (Vec2{120, 60}));
    EXPECT_EQ(backend.LoadTexture(DataFile("quadrants.png")), png) << "cached by path";

    DrawQuad picture;
    picture.texture = png;
    // Stretches 8 x 8 to 400 x 400, so each quadrant is 200 across and the samples at 100 and 300
    // fall on quadrant centres, far from the seams where scaling may mix colours.
    picture.dst = {0, 0, 400, 400};
    DrawQuad art;
    art.texture = svg;
    // Each half is 120 wide here, so x 60 and 180 with y 660 are the centres of the halves.
    art.dst = {0, 600, 240, 120};
    backend.BeginFrame(kBlack);
    backend.Draw(picture);
    backend.Draw(art);
    backend.EndFrame();
    const Picture shot = Save();

    EXPECT_THAT(shot.At(100, 300), NearColor(kRed, 2));  // the PNG's top row is at the top
    EXPECT_THAT(shot.At(300, 300), NearColor(kGreen, 2));
    EXPECT_THAT(shot.At(100, 100), NearColor(kBlue, 2));
    EXPECT_THAT(shot.At(300, 100), NearColor(kWhite, 2));
    EXPECT_THAT(shot.At(60, 660), NearColor((Rgba{255, 128, 0, 255}), 2));
    EXPECT_THAT(shot.At(180, 660), NearColor((Rgba{0, 128, 255, 255}), 2));
}

// The quadrant picture drawn over 400 x 400 at the origin, read at the centre of each quarter.
struct QuadrantCase {
    const char* name;
    // Start and extent as fractions of the picture, with y counted down from its top: {0, 0, 0.5,
    // 0.5} is the top-left quarter. A negative extent mirrors. Past the edge the picture repeats:
    // x from 0.5 to 1.5 shows the right half and then the left. Whole multiples drop out, so
    // starting at 1.5 looks the same as starting at 0.5.
    RectF uv;
    Rgba top_left, top_right, bottom_left, bottom_right;
    friend void PrintTo(const QuadrantCase& c, std::ostream* os) { *os << c.name; }
};

class UvTest : public OffscreenTest, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(UvTest, SourceRectangleSelectsRepeatsAndMirrors) {
    DrawQuad quad;
    quad.texture = backend.LoadTexture(DataFile("quadrants.png"));
    quad.dst = {0, 0, 400, 400};
    quad.uv = GetParam().uv;
    const Picture shot = Shoot(quad);
    EXPECT_THAT(shot.At(100, 300), NearColor(GetParam().top_left, 2));
    EXPECT_THAT(shot.At(300, 300), NearColor(GetParam().top_right, 2));
    EXPECT_THAT(shot.At(100, 100), NearColor(GetParam().bottom_left, 2));
    EXPECT_THAT(shot.At(300, 100), NearColor(GetParam().bottom_right, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, UvTest,
    ::testing::Values(QuadrantCase{"Whole", {0, 0, 1, 1}, kRed, kGreen, kBlue, kWhite},
                      QuadrantCase{"MirroredAcross", {1, 0, -1, 1}, kGreen, kRed, kWhite, kBlue},
                      QuadrantCase{"MirroredDown", {0, 1, 1, -1}, kBlue, kWhite, kRed, kGreen},
                      QuadrantCase{"ScrolledHalfAcross", {0.5f, 0, 1, 1}, kGreen, kRed, kWhite, kBlue},
                      QuadrantCase{"ScrolledHalfDown", {0, 0.5f, 1, 1}, kBlue, kWhite, kRed, kGreen},
                      QuadrantCase{"ScrolledPastOneWhole", {1.5f, 0, 1, 1}, kGreen, kRed, kWhite, kBlue},
                      QuadrantCase{"TopLeftQuarterOnly", {0, 0, 0.5f, 0.5f}, kRed, kRed, kRed, kRed}),
    [](const ::testing::TestParamInfo<QuadrantCase>& c) { return std::string(c.param.name); });

TEST_F(OffscreenDrawTest, RotationTurnsCounterClockwiseAboutThePivot) {
    DrawQuad quad;
    quad.texture = backend.LoadTexture(DataFile("quadrants.png"));
    // Centred on (300, 500), which is also the default pivot, so the turned square covers the same
    // area and the four samples are still quarter centres.
    quad.dst = {200, 400, 200, 200};
    quad.rotation_deg = 90;
    Picture turned = Shoot(quad);
    // A quarter turn to the left: the top-right quarter comes to the top-left, and so on round.
    EXPECT_THAT(turned.At(250, 550), NearColor(kGreen, 2));
    EXPECT_THAT(turned.At(350, 550), NearColor(kWhite, 2));
    EXPECT_THAT(turned.At(250, 450), NearColor(kRed, 2));
    EXPECT_THAT(turned.At(350, 450), NearColor(kBlue, 2));

    quad.rotation_deg = 180;
    // Half a turn about (200, 400) moves the square to x 0 to 200 and y 200 to 400. The sample
    // (150, 250) comes from (250, 550), in the red top-left quarter, and the old place is left
    // black.
    quad.pivot = {0, 0};
    turned = Shoot(quad);
    EXPECT_THAT(turned.At(150, 250), NearColor(kRed, 2)) << "half a turn about the bottom-left corner";
    EXPECT_EQ(turned.At(250, 450), kBlackPixel);

    // Centred on (300, 500), so upright it covers x 290 to 310 and y 460 to 540. (300, 530) is
    // covered only after the turn, (330, 500) only before it.
    DrawQuad bar = Flat({260, 490, 80, 20}, Color{1, 0, 0, 1});
    bar.rotation_deg = 90;
    turned = Shoot(bar);
    EXPECT_EQ(turned.At(300, 530), kRed) << "a flat quad turns too";
    EXPECT_EQ(turned.At(330, 500), kBlackPixel);
}

TEST_F(OffscreenDrawTest, ClipRectangleBoundsOneQuadOnly) {
    DrawQuad clipped = Flat({0, 0, 720, 1280}, Color{1, 1, 1, 1});
    // Leaves x 100 to 299 and y 100 to 399 of the large quad, as the samples on both sides of each
    // edge check.
    clipped.clip = RectF{100, 100, 200, 300};
    backend.BeginFrame(kBlack);
    backend.Draw(clipped);
    // Lies wholly outside the clip rectangle above, so it would vanish if the clip carried over.
    backend.Draw(Flat({600, 1200, 20, 20}, Color{1, 0, 0, 1}));
    backend.EndFrame();
    const Picture shot = Save();

    EXPECT_EQ(shot.At(100, 100), kWhite);
    EXPECT_EQ(shot.At(299, 399), kWhite);
    EXPECT_EQ(shot.At(99, 150), kBlackPixel);
    EXPECT_EQ(shot.At(300, 150), kBlackPixel);
    EXPECT_EQ(shot.At(150, 400), kBlackPixel);
    EXPECT_EQ(shot.At(150, 99), kBlackPixel);
    EXPECT_EQ(shot.At(610, 1210), kRed) << "the next quad is not clipped";
}

TEST_F(OffscreenDrawTest, JapaneseTextRendersInTheTintColour) {
    const std::string hello = "こんにちは";
    const TextMetrics size = backend.MeasureText(hello, 48);
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    // Five full-width characters at 48 points.
    EXPECT_NEAR(size.width, 5 * 48, 48);

    // Draws the text at exactly its measured size. The texture must have that same size, or the
    // glyphs would be stretched.
    auto draw_text = [&](const std::string& text) {
        DrawQuad quad;
        quad.texture = backend.TextTexture(text, 48);
        const TextMetrics m = backend.MeasureText(text, 48);
        quad.dst = {100, 600, m.width, m.height};
        quad.color = Color{0, 1, 0, 1};
        EXPECT_NE(quad.texture, 0u);
        EXPECT_EQ(backend.TextureSize(quad.texture), (Vec2{m.width, m.height}));
        return Shoot(quad);
    };
    const Picture shot = draw_text(hello);
    // Whole pixels only: the conversion drops any fraction of the measured size.
    const int inked = shot.CountNot(kBlackPixel, 100, 600, int(size.width), int(size.height));
    EXPECT_GT(inked, 1000);
    for (int y = 600; y < 600 + int(size.height); ++y)
        for (int x = 100; x < 100 + int(size.width); ++x) {
            // A pure green tint removes red and blue even from the soft edges of glyphs, so over
            // black only green may vary.
            const Rgba p = shot.At(x, y);
            ASSERT_TRUE(p.r == 0 && p.b == 0) << "untinted pixel at " << x << "," << y;
        }
    // Nothing may spill into the area below and to the left of the text's corner.
    EXPECT_EQ(shot.CountNot(kBlackPixel, 0, 0, 100, 600), 0);

    // Missing glyphs would all be the same box; real glyphs differ from word to word.
    const Picture other = draw_text("さようなら");
    // Both words have five characters and start at the same corner, so the first word's box serves
    // for comparing the two.
    int differing = 0;
    for (int y = 600; y < 600 + int(size.height); ++y)
        for (int x = 100; x < 100 + int(size.width); ++x)
            if (!(shot.At(x, y) == other.At(x, y))) ++differing;
    EXPECT_GT(differing, 500);
}

TEST_F(OffscreenDrawTest, QuadsThatCannotShowAreNotKeptForDrawing) {
    backend.BeginFrame(kBlack);
    backend.Draw(Flat({100, 100, 50, 50}, Color{1, 0, 0, 1}));
    // Starts beyond the right edge of the frame; the next quad is in view but has alpha 0. Only
    // the first quad should remain in LastFrame.
    backend.Draw(Flat({820, 100, 50, 50}, Color{1, 0, 0, 1}));
    backend.Draw(Flat({100, 100, 50, 50}, Color{1, 0, 0, 0}));
    backend.EndFrame();
    EXPECT_EQ(backend.LastFrame().size(), 1u);
}

TEST_F(OffscreenDrawTest, UnknownTextureIdDrawsNothing) {
    DrawQuad quad = Flat({0, 0, 100, 100}, Color{1, 0, 0, 1});
    // An id that no load returned. The quad must not fall back to a plain red fill, or a missing
    // picture would show as a coloured block.
    quad.texture = 9999;
    EXPECT_EQ(Shoot(quad).CountNot(kBlackPixel, 0, 0, 100, 100), 0);
}

}  // namespace
}  // namespace vn::test
