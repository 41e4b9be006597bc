/*
 * Tests the game clock, the random source and the log. A GameClock is a plain value created by
 * each test, but Random and Log keep their state behind static functions, so the tests reseed,
 * remove their listeners and put the file level back. The log tests write real files in the
 * temporary folder and read them back; the process id in the names keeps parallel runs apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace vn {
namespace {

TEST(Clock, FixedStepsLandExactlyOnSecondBoundaries) {
    GameClock clock;
    // 60 * 90 = 5400 steps of 1/60 second make 90 seconds. 1/60 has no exact binary form, and
    // EXPECT_DOUBLE_EQ allows a difference of just 4 units in the last place, so rounding error
    // must not build up from step to step.
    for (int i = 0; i < 60 * 90; ++i) clock.Step(1.0 / 60);
    EXPECT_EQ(clock.frame, 5400);
    EXPECT_DOUBLE_EQ(clock.time, 90.0);
    EXPECT_DOUBLE_EQ(clock.realtime, 90.0);
}

TEST(Clock, TimeScaleSlowsScaledTimeOnly) {
    GameClock clock;
    clock.time_scale = 0.5;
    // 120 steps are 2 real seconds, which at scale 0.5 are 1 scaled second. Scale 0 then freezes
    // scaled time, with a delta of exactly 0.
    for (int i = 0; i < 120; ++i) clock.Step(1.0 / 60);
    EXPECT_DOUBLE_EQ(clock.time, 1.0);
    EXPECT_DOUBLE_EQ(clock.realtime, 2.0);
    clock.time_scale = 0;
    clock.Step(1.0 / 60);
    EXPECT_DOUBLE_EQ(clock.delta_time, 0.0);
    EXPECT_DOUBLE_EQ(clock.time, 1.0);
}

TEST(Clock, AWindowStallDoesNotJumpTheGame) {
    GameClock clock;
    // Five seconds go in, but at most 0.1 may come out, even in the unscaled delta.
    clock.Advance(5.0);
    EXPECT_LE(clock.unscaled_delta_time, 0.1);
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::Range(0, 3));
        return v;
    };
    Random::Seed(42);
    const auto a = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), a);
    for (int x : a) EXPECT_TRUE(x >= 0 && x < 3);
    // The integer range leaves out its upper end, so (0, 3) gives 0, 1 or 2. An empty range such
    // as (5, 5) gives back its lower bound. The float range below may include both ends.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(1.f, 2.f);
        EXPECT_TRUE(f >= 1.f && f <= 2.f);
    }
}

TEST(LogLines, ReachTheFileAndListeners) {
    const auto path =
        std::filesystem::temp_directory_path() / ("vn_log_test_" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(Log::OpenFile(path.string()));
    std::vector<std::string> seen;
    const int id = Log::AddListener([&](Log::Level, std::string_view line) { seen.emplace_back(line); });
    Log::Warn("駅の時計が止まった");
    // The listener captures `seen` by reference, so it has to be removed before `seen` goes out of
    // scope. The Info line that follows must reach the file but not the listener.
    Log::RemoveListener(id);
    Log::Info("after the listener left");
    Log::OpenFile("");
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[W] 駅の時計が止まった"), std::string::npos);
    EXPECT_NE(text.find("after the listener left"), std::string::npos);
    // Listeners get the bare text; the "[W] " prefix is added for the file.
    EXPECT_EQ(seen, std::vector<std::string>{"駅の時計が止まった"});
    std::filesystem::remove(path);
    EXPECT_FALSE(Log::OpenFile("/nonexistent-dir/x.log"));
}

// Reads through a stream of its own, so it sees just what the log has already written out, not
// what is still in its buffer.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Info lines are batched, but a warning must carry everything before it to the disk at once, so a
// process killed right after it still leaves the lines that explain it.
TEST(LogLines, AWarningWritesOutTheBatchedLinesAtOnce) {
    const auto path =
        std::filesystem::temp_directory_path() / ("vn_log_batch_" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(Log::OpenFile(path.string()));
    Log::Info("first");
    Log::Info("second");
    Log::Warn("the warning");
    const std::string text = FileText(path);
    // Matching across the line break shows that the batched lines come first and that nothing lies
    // between them and the warning.
    EXPECT_NE(text.find("[I] second\n[W] the warning"), std::string::npos) << text;
    Log::OpenFile("");
    std::filesystem::remove(path);
}

TEST(LogLines, DebugLinesReachListenersButTheFileOnlyWhenAskedFor) {
    const auto path =
        std::filesystem::temp_directory_path() / ("vn_log_debug_" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(Log::OpenFile(path.string()));
    std::vector<std::string> seen;
    const int id = Log::AddListener([&](Log::Level, std::string_view line) { seen.emplace_back(line); });
    Log::Debug("whole sheet");
    Log::SetFileLevel(Log::Level::Debug);
    Log::Debug("asked for");
    // The file level is global, so it goes back to Info for the tests that follow.
    Log::SetFileLevel(Log::Level::Info);
    Log::RemoveListener(id);
    Log::OpenFile("");
    const std::string text = FileText(path);
    EXPECT_EQ(text.find("whole sheet"), std::string::npos);
    EXPECT_NE(text.find("[D] asked for"), std::string::npos);
    EXPECT_EQ(seen, (std::vector<std::string>{"whole sheet", "asked for"}));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace vn
