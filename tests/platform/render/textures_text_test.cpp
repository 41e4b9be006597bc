/*
 * Checks the textures a backend hands out for picture files and for text, with and without
 * drawing. Texture id 0 stands for failure throughout: it has size 0 by 0 and draws as flat
 * colour. Most tests then read the log, where a problem must appear as exactly one line, so an
 * extra message fails them too. The environment overrides are set before the backend is built,
 * because the font is already looked up during construction.
 */
#include <SDL.h>

#include "platform/render/SdlContext.h"
#include "platform/render/SoftwareRenderer.h"
#include "tests/platform/render/RenderTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct BadPicture {
    const char* name;
    const char* file;
    // Found by GoogleTest through the argument's type, so a failure prints the case's name instead
    // of raw bytes.
    friend void PrintTo(const BadPicture& c, std::ostream* os) { *os << c.name; }
};

class BadPictureTest : public OffscreenTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, GivesNoTextureAndOneLogLine) {
    const std::string path = DataFile(GetParam().file);
    EXPECT_EQ(backend.LoadTexture(path), 0u);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(path)));
    // The second load of the same path must fail again without a second line; the first Take has
    // already emptied the log.
    EXPECT_EQ(backend.LoadTexture(path), 0u);
    EXPECT_THAT(log.Take(), ::testing::IsEmpty()) << "a bad file is reported once";
    EXPECT_EQ(backend.TextureSize(0), (Vec2{0, 0}));

    // Art that failed to load still shows as its flat colour.
    DrawQuad quad;
    quad.texture = 0;
    quad.dst = {10, 10, 50, 50};
    quad.color = Color{0, 0, 1, 1};
    EXPECT_EQ(Shoot(quad).At(30, 30), (Rgba{0, 0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Files, BadPictureTest,
                         ::testing::Values(BadPicture{"Missing", "no-such-picture.png"},
                                           BadPicture{"NotAPicture", "corrupt.png"}),
                         [](const ::testing::TestParamInfo<BadPicture>& c) {
                             return std::string(c.param.name);
                         });

class TextCacheTest : public FileTest {
  protected:
    // Draws, and keeps at most 4 texts; the tests below count on that limit.
    OffscreenRenderer backend{true, 4};
};

TEST_F(TextCacheTest, KeepsOnlyTheMostRecentlyUsedTexts) {
    std::vector<TextureId> ids;
    // Ten texts go through four places, so 0 to 5 are dropped and 6 to 9 remain, 6 being the
    // oldest.
    for (int i = 0; i < 10; ++i) ids.push_back(backend.TextTexture("残り" + std::to_string(i) + "秒", 32));
    EXPECT_EQ(backend.CachedTextCount(), 4u);
    EXPECT_EQ(backend.TextureSize(ids[0]), (Vec2{0, 0})) << "dropped from the cache, texture freed";
    EXPECT_GT(backend.TextureSize(ids[9]).x, 0);
    // A hit returns the same id, and since 9 was already the newest the order stays 6, 7, 8, 9.
    EXPECT_EQ(backend.TextTexture("残り9秒", 32), ids[9]);

    // Using the oldest entry keeps it; the next new text pushes out the one after it instead.
    EXPECT_EQ(backend.TextTexture("残り6秒", 32), ids[6]);
    // After 6 was used again the order is 7, 8, 9, 6, so this new text pushes out 7.
    backend.TextTexture("クリア", 32);
    EXPECT_GT(backend.TextureSize(ids[6]).x, 0);
    EXPECT_EQ(backend.TextureSize(ids[7]), (Vec2{0, 0}));

    // The text is made anew under a fresh id. Reusing ids[0] would let a caller still holding the
    // old id draw a different text without noticing.
    const TextureId again = backend.TextTexture("残り0秒", 32);
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, ids[0]) << "ids are never handed out twice";
    EXPECT_EQ(backend.CachedTextCount(), 4u);
}

// Size is part of the cache key; with the text alone as key, the second call would return the
// small texture. Empty text gets no texture at all.
TEST_F(TextCacheTest, SameTextAtAnotherSizeIsAnotherEntry) {
    const TextureId small = backend.TextTexture("はい", 20);
    const TextureId big = backend.TextTexture("はい", 40);
    EXPECT_NE(small, big);
    EXPECT_LT(backend.TextureSize(small).y, backend.TextureSize(big).y);
    EXPECT_EQ(backend.TextTexture("", 20), 0u);
}

class HeadlessTest : public FileTest {};

// A drawing backend serves as the yardstick for one that makes no pixels: both must measure the
// same text alike, a lone space included, or a layout checked headless would not hold on screen.
TEST_F(HeadlessTest, WithoutDrawingSizesAreStillKnown) {
    SoftwareRenderer drawing;
    OffscreenRenderer headless(false);
    EXPECT_TRUE(drawing.Draws());
    EXPECT_FALSE(headless.Draws());

    EXPECT_EQ(headless.TextureSize(headless.LoadTexture(DataFile("quadrants.png"))), (Vec2{8, 8}));
    EXPECT_EQ(headless.TextureSize(headless.LoadTexture(DataFile("halves.svg"))), (Vec2{120, 60}));
    EXPECT_EQ(headless.LoadTexture(DataFile("corrupt.png")), 0u);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("corrupt.png")));

    // Layout is one function whether or not pixels are made, and the pixels fill what was measured.
    for (const char* text : {"こんにちは", "Ticket 12", "「切符を、拝見します」", " "}) {
        const TextMetrics measured = headless.MeasureText(text, 36);
        EXPECT_EQ(measured.width, drawing.MeasureText(text, 36).width) << text;
        EXPECT_EQ(measured.height, drawing.MeasureText(text, 36).height) << text;
        // The texture is exactly as large as the measured box, so a quad sized from MeasureText
        // shows the text unstretched.
        EXPECT_EQ(drawing.TextureSize(drawing.TextTexture(text, 36)),
                  (Vec2{measured.width, measured.height}));
    }
    const TextMetrics measured = headless.MeasureText("こんにちは", 36);
    const TextureId text = headless.TextTexture("こんにちは", 36);
    EXPECT_EQ(headless.TextureSize(text), (Vec2{measured.width, measured.height}));

    DrawQuad quad;
    quad.texture = text;
    quad.dst = {0, 0, 100, 100};
    // A whole frame may be issued to a backend that does not draw; only the request for a
    // screenshot is answered with a failure and a log line.
    headless.BeginFrame(kBlack);
    headless.Draw(quad);
    headless.EndFrame();
    EXPECT_FALSE(headless.SaveScreenshot((scratch / "none.png").string()));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("does not draw")));
    EXPECT_FALSE(fs::exists(scratch / "none.png"));
}

TEST_F(HeadlessTest, WithoutAFontTextIsEmptyAndNothingBreaks) {
    ScopedEnv font("VN_FONT", "/nonexistent/font.ttc");
    OffscreenRenderer backend(true);
    // Taken right after construction, so the empty log at the end proves that measuring, text and
    // screenshot add no further complaint about the font.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("/nonexistent/font.ttc")));

    const TextMetrics m = backend.MeasureText("こんにちは", 32);
    EXPECT_EQ(m.width, 0);
    EXPECT_EQ(m.height, 0);
    EXPECT_EQ(backend.TextTexture("こんにちは", 32), 0u);
    backend.BeginFrame(kBlack);
    backend.EndFrame();
    // Losing the font costs only the text: the frame is still drawn and saved.
    EXPECT_TRUE(backend.SaveScreenshot((scratch / "blank.png").string()));
    EXPECT_THAT(log.Take(), ::testing::IsEmpty());
}

TEST_F(HeadlessTest, FontOverrideIsUsed) {
    std::string error;
    const auto cjk = MatchFontFamily("Noto Sans CJK JP", error);
    // The test needs this font family to be found on the machine; stopping here keeps cjk from
    // being dereferenced empty.
    ASSERT_TRUE(cjk) << error;
    ScopedEnv font("VN_FONT", cjk->path.c_str());
    OffscreenRenderer backend(true);
    EXPECT_GT(backend.MeasureText("日本語", 24).width, 0);
}

TEST_F(HeadlessTest, ScreenshotIntoAMissingFolderFailsCleanly) {
    OffscreenRenderer backend(true);
    backend.BeginFrame(kBlack);
    backend.EndFrame();
    // Neither parent folder exists, and the save must report that, not create them.
    EXPECT_FALSE(backend.SaveScreenshot((scratch / "no" / "such" / "shot.png").string()));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("shot.png")));
}

// The first backend to go must not close SDL_image under the pictures of the other.
TEST_F(HeadlessTest, BackendsShareSdlAndTheLastOneShutsItDown) {
    auto first = std::make_unique<SoftwareRenderer>();
    auto second = std::make_unique<SoftwareRenderer>();
    // Each backend holds the image part once, so the count falls 2, 1, 0 as they go.
    EXPECT_EQ(SdlContext::Holders(SdlContext::Part::Image), 2);
    first->LoadTexture(DataFile("quadrants.png"));
    first.reset();
    EXPECT_EQ(SdlContext::Holders(SdlContext::Part::Image), 1);
    // Loading an SVG and making text after the first backend has gone shows that SDL_image and the
    // fonts are still usable by the survivor.
    EXPECT_NE(second->LoadTexture(DataFile("halves.svg")), 0u);
    EXPECT_NE(second->TextTexture("二", 30), 0u);

    second.reset();
    EXPECT_EQ(SdlContext::Holders(SdlContext::Part::Image), 0);
    // SDL_WasInit returns the mask of running subsystems, so 0 means that none was left open.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

// Without its drawing module a headless backend still lays out; a screenshot is one log line and no file.
TEST_F(HeadlessTest, WithoutTheDrawingModuleNothingIsDrawnAndNothingBreaks) {
    ScopedEnv module("VN_DRAWING_MODULE", "/nonexistent/varnelo-drawing.so");
    OffscreenRenderer backend(true);
    const TextureId text = backend.TextTexture("切符", 30);
    EXPECT_GT(backend.TextureSize(text).x, 0);
    DrawQuad quad;
    quad.texture = text;
    quad.dst = {10, 10, 60, 30};
    // Two rounds, yet the log below holds a single line: the missing module is reported once, not
    // per frame or per screenshot.
    for (int shot = 0; shot < 2; ++shot) {
        backend.BeginFrame(kBlack);
        backend.Draw(quad);
        backend.EndFrame();
        EXPECT_FALSE(backend.SaveScreenshot((scratch / "shot.png").string()));
    }
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("/nonexistent/varnelo-drawing.so")));
    EXPECT_FALSE(fs::exists(scratch / "shot.png"));
}

}  // namespace
}  // namespace vn::test
