// The engine gets its window from the program that shows one: without an opener a window is one log
// line and no start, and an opened window's events are pumped each frame until they ask to quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/OffscreenRenderer.h"
#include "tests/platform/store/FileTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Kept outside the fake because the engine side owns and destroys that object, while the test
// still needs the results afterwards.
struct Seen {
    int pumps = 0;
    int quit_after = 0;
    bool events_gone = false;
};

class FakeEvents : public WindowEvents {
  public:
    explicit FakeEvents(Seen& seen) : seen_(seen) {}
    ~FakeEvents() override { seen_.events_gone = true; }
    void Pump() override { ++seen_.pumps; }
    // Returns at once, so the loop can't block on real input.
    void WaitForEvent(int) override {}
    // With quit_after at 3 this is false after pumps 1 and 2 and true after the third. Left at 0,
    // it would ask to quit before the first pump.
    bool QuitRequested() const override { return seen_.pumps >= seen_.quit_after; }

  private:
    Seen& seen_;
};

class EngineWindowTest : public ::testing::Test {
  protected:
    EngineOptions Options() {
        EngineOptions options;
        options.content_dir = VN_CONTENT_DIR;
        options.data_dir = (scratch / "data").string();
        options.audio = false;
        options.video = VideoMode::Window;
        return options;
    }

    ScratchFolder scratch;
    LogCapture log;
};

TEST_F(EngineWindowTest, WithoutAnOpenerAWindowIsOneLogLineAndNoStart) {
    Engine engine(Options());
    // Options() asks for a window but sets no opener, so the start has to fail here.
    EXPECT_FALSE(engine.Init());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("links no window")));
}

TEST_F(EngineWindowTest, AnOpenedWindowIsPumpedEachFrameUntilItAsksToQuit) {
    Seen seen;
    seen.quit_after = 3;
    WindowRequest asked;
    EngineOptions options = Options();
    options.window_title = "varnelo test";
    // The request is copied out so its fields can be checked once Init has returned.
    options.open_window = [&](const WindowRequest& request) {
        asked = request;
        return OpenedWindow{std::make_unique<OffscreenRenderer>(false), std::make_unique<FakeEvents>(seen)};
    };
    {
        // The inner scope destroys the engine before the events_gone check below; seen is declared
        // outside it and so outlives the fake that refers to it.
        Engine engine(options);
        ASSERT_TRUE(engine.Init());
        EXPECT_EQ(asked.title, "varnelo test");
        EXPECT_EQ(asked.input, &engine.GetInput());
        ASSERT_TRUE(asked.on_pause_changed);
        engine.Run();
        // Exactly three pumps: the loop runs one per frame and stops at the first frame that asks
        // to quit.
        EXPECT_EQ(seen.pumps, 3);
        EXPECT_NE(engine.Renderer(), nullptr);
    }
    EXPECT_TRUE(seen.events_gone);
    EXPECT_THAT(log.Take(), ::testing::IsEmpty());
}

TEST_F(EngineWindowTest, AWindowThatCannotOpenFailsTheStart) {
    EngineOptions options = Options();
    // An opener signals failure by returning an empty OpenedWindow.
    options.open_window = [](const WindowRequest&) { return OpenedWindow{}; };
    Engine engine(options);
    EXPECT_FALSE(engine.Init());
}

}  // namespace
}  // namespace vn::test
