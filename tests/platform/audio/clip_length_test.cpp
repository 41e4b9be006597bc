/*
 * Checks the playing time ClipLength reads from WAV and Ogg files, and that it refuses what it
 * cannot play. A case pairs a writer with an expected length; the one test body runs the writer on
 * a path in its own scratch folder, then measures the file. The damaged WAVs start as good ones
 * whose bytes are then cut or patched.
 */
#include "platform/audio/ClipLength.h"
#include "tests/platform/audio/AudioTest.h"

namespace vn::test {
namespace {

// A 0.5 s mono WAV with a chunk of `body` put between its format and its samples, as editors add
// (LIST, fact); an odd-sized chunk is followed by a pad byte.
void WriteWavWithChunk(const fs::path& path, const std::string& id, const std::string& body) {
    WriteSineWav(path, 0.5);
    std::string wav = ReadFile(path);
    std::string chunk = id;
    // The size leaves out the pad byte: "INFOx" is stored as 5 though 6 bytes follow, so a reader
    // must round odd sizes up to find the next chunk.
    PutLe(chunk, body.size(), 4);
    chunk += body;
    if (body.size() % 2) chunk += '\0';
    // The samples chunk starts at byte 36, after 12 bytes of RIFF header and 24 of format chunk.
    wav.insert(36, chunk);
    WriteFile(path, wav);
}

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
    // The name has no extension and is the same in all cases, so only the bytes can tell what kind
    // of file it is.
    const fs::path file = scratch / "clip";
    GetParam().write(file);
    std::string error;
    const std::optional<double> seconds = ClipLength(file.string(), error);
    // A refusal needs both halves: no length, and an error that says why.
    if (!GetParam().seconds) {
        EXPECT_FALSE(seconds);
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(seconds) << error;
    EXPECT_NEAR(*seconds, *GetParam().seconds, 1e-4);
}

// The Vorbis case expects 88200 / 44100 = 2.0 seconds. The names become part of the test names, so
// gtest needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ClipLengthTest,
    ::testing::Values(
        LengthCase{"MonoWav", [](const fs::path& p) { WriteSineWav(p, 0.5); }, 0.5},
        LengthCase{"StereoWav", [](const fs::path& p) { WriteSineWav(p, 1.25, 44100, 2); }, 1.25},
        LengthCase{"WavWithAnOddChunkBeforeItsSamples",
                   [](const fs::path& p) { WriteWavWithChunk(p, "LIST", "INFOx"); }, 0.5},
        LengthCase{"WavWithoutSamples",
                   [](const fs::path& p) {
                       WriteSineWav(p, 0.5);
                       // Cutting at 36 keeps the format chunk whole but drops the samples chunk.
                       WriteFile(p, ReadFile(p).substr(0, 36));
                   },
                   std::nullopt},
        LengthCase{"RiffButNotWave",
                   [](const fs::path& p) {
                       WriteSineWav(p, 0.5);
                       std::string wav = ReadFile(p);
                       // Bytes 8 to 11 hold the form type, so the file is still RIFF but no longer
                       // WAVE.
                       wav.replace(8, 4, "AVI ");
                       WriteFile(p, wav);
                   },
                   std::nullopt},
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
