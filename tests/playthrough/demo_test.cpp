// The demo scene end to end: tap -> bound handler -> task (tween, wait) -> Japanese label, and what
// it looks like offscreen.
#include <SDL_image.h>

#include "game/demo/DemoController.h"
#include "platform/ui/Label.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

// Drives the demo scene with short player scripts and checks what it answers and what it draws.
// Some tests ask the live controller for its tap count after the script, others read a saved
// screenshot back as pixels. Both run on the fixture's engine and data folder.
class Demo : public EngineFixture {};

TEST_F(Demo, TapOnTheStarAnswersAfterThePause) {
    Play(R"(
start Demo
expect text "星をタップしてください"
tap Star
expect log "demo: star tapped 1"
wait 0.3
expect text "…"
until text "ヴァルネロ駅へ。" 1
expect text "タップ 1 回"
)");
    // Looked up after the script, because it is the start step that brings the scene and its
    // controller into being.
    auto* demo = engine().Scenes().FindObjectOfType<DemoController>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->Taps(), 1);
}

TEST_F(Demo, ATapOnTheBackgroundDoesNothingAndAFailedExpectationSaysWhy) {
    // The wait leaves a full second for a wrongly taken tap to show in the count.
    Play("start Demo\ntap 60 60\nwait 1\n");
    EXPECT_EQ(engine().Scenes().FindObjectOfType<DemoController>()->Taps(), 0);
    std::string error;
    auto script = ParseScript("expect text \"ヴァルネロ駅\"\n", error);
    ASSERT_TRUE(script);
    // Runs on the scene the first script left behind, so the prompt is still showing and is what
    // the message reports as found.
    const PlayResult r = player().Run(*script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.rfind("line 1: expected text \"ヴァルネロ駅\", found text 星をタップしてください", 0),
              0u)
        << r.message;
}

// A saved screenshot as RGB pixels, y counted from the bottom like the game's coordinates.
class Shot {
  public:
    explicit Shot(const std::string& png) {
        if (SDL_Surface* s = IMG_Load(png.c_str())) {
            // Conversion to three bytes a pixel lets At use one layout whatever format the picture
            // was saved in. It makes a new surface, so the loaded one is freed; if loading fails,
            // rgb_ stays null and Ok() is false.
            rgb_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Shot() { SDL_FreeSurface(rgb_); }
    bool Ok() const { return rgb_ != nullptr; }
    int Width() const { return rgb_->w; }
    int Height() const { return rgb_->h; }
    // Surface rows run from the top, so y is turned over: in a picture 1280 high, 980 from the
    // bottom is row 299. Rows are stepped by pitch, which may be larger than width times 3.
    // Coordinates must lie inside the picture.
    unsigned At(int x, int y_from_bottom) const {
        const int y = rgb_->h - 1 - y_from_bottom;
        const auto* p = static_cast<const unsigned char*>(rgb_->pixels) + y * rgb_->pitch + x * 3;
        return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
    }

  private:
    SDL_Surface* rgb_ = nullptr;
};

// Compares channel by channel, with the tolerance included: at 24, a red of 0xff matches 0xe7 but
// not 0xe6.
bool Near(unsigned a, unsigned b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
    return true;
}

TEST_F(Demo, ScreenshotShowsTheStationTheStarAndTheText) {
    Play("start Demo\nwait 0.1\nscreenshot demo.png\n");
    Shot shot((data_dir() / "demo.png").string());
    ASSERT_TRUE(shot.Ok()) << IMG_GetError();
    EXPECT_EQ(shot.Width(), 720);
    EXPECT_EQ(shot.Height(), 1280);
    EXPECT_TRUE(Near(shot.At(360, 980), 0xffd75e, 24)) << std::hex << shot.At(360, 980);  // the star
    EXPECT_TRUE(Near(shot.At(20, 1250), 0x0b1d3a, 24)) << std::hex << shot.At(20, 1250);  // night sky
    // The text frame holds light glyph pixels among its dark ones.
    int light = 0;
    for (int x = 100; x < 620; ++x)
        for (int y = 170; y < 215; ++y)
            if (Near(shot.At(x, y), 0xf4ecd0, 40)) ++light;
    EXPECT_GT(light, 100);
}

TEST_F(Demo, ScreenshotStepsArePassedOverWhenTheRunTakesNone) {
    PlayerOptions options;
    options.screenshot_dir = data_dir().string();
    options.screenshots = false;  // a walkthrough run in CI
    Player quiet(engine(), options);
    std::string error;
    auto script = ParseScript("start Demo\nwait 0.1\nscreenshot passed_over.png\n", error);
    ASSERT_TRUE(script) << error;
    // The step must count as passed although no file is written, so one script serves runs with
    // and without pictures.
    EXPECT_TRUE(quiet.Run(*script).ok);
    EXPECT_FALSE(std::filesystem::exists(data_dir() / "passed_over.png"));
}

}  // namespace
}  // namespace vn::test
