#include "platform/audio/ClipLength.h"
#include "tests/platform/audio/AudioTest.h"

namespace vn::test {
namespace {

struct LengthCase {
    const char* name;
    std::function<void(const fs::path&)> write;
    std::optional<double> seconds;  // nullopt: not a playable sound
    friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class ClipLengthTest : public ::testing::TestWithParam<LengthCase> {
  protected:
    ScratchFolder scratch;
};

TEST_P(ClipLengthTest, ReadsHowLongTheFilePlays) {
    const fs::path file = scratch / "clip";
    GetParam().write(file);
    std::string error;
    const std::optional<double> seconds = ClipLength(file.string(), error);
    if (!GetParam().seconds) {
        EXPECT_FALSE(seconds);
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(seconds) << error;
    EXPECT_NEAR(*seconds, *GetParam().seconds, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClipLengthTest,
    ::testing::Values(
        LengthCase{"MonoWav", [](const fs::path& p) { WriteSineWav(p, 0.5); }, 0.5},
        LengthCase{"StereoWav", [](const fs::path& p) { WriteSineWav(p, 1.25, 44100, 2); }, 1.25},
        LengthCase{"OggVorbis", [](const fs::path& p) { WriteFile(p, OggVorbisFrame(44100, 88200)); }, 2.0},
        LengthCase{
            "OggNotVorbisCountsAsOneSecond",
            [](const fs::path& p) { WriteFile(p, OggPage(2, 0, 5, 0, "OpusHead" + std::string(30, '\0'))); },
            1.0},
        LengthCase{"OggCutShort", [](const fs::path& p) { WriteFile(p, "OggS\0\2"); }, std::nullopt},
        LengthCase{"Garbage", [](const fs::path& p) { WriteFile(p, "definitely not a sound file"); },
                   std::nullopt},
        LengthCase{"Empty", [](const fs::path& p) { WriteFile(p, ""); }, std::nullopt},
        LengthCase{"Missing", [](const fs::path&) {}, std::nullopt}),
    [](const ::testing::TestParamInfo<LengthCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vn::test
