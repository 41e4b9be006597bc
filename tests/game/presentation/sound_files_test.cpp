// The packaged sounds: every name the game plays (content/sound/names.txt) has a file that plays,
// effects are short and at one level, music loops are long enough to loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLength.h"
#include "platform/audio/MixerAudio.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

const fs::path kSound = fs::path(VN_CONTENT_DIR) / "sound";

struct SoundName {
    std::string kind;  // "se" or "bgm"
    std::string name;
    // Effects are WAV and any other kind is taken as OGG: "se" with "tap" gives se/tap.wav, "bgm"
    // with "title" gives bgm/title.ogg. The kind itself is not checked here but by the first test.
    fs::path File() const { return kSound / kind / (name + (kind == "se" ? ".wav" : ".ogg")); }
};

std::vector<SoundName> ReadNames() {
    std::ifstream in(kSound / "names.txt");
    std::vector<SoundName> names;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        SoundName n;
        // A blank line fails the extraction and a first word starting with # marks a comment, so
        // both are skipped. A kind without a name stays in the list with an empty name.
        if (!(words >> n.kind) || n.kind.starts_with("#")) continue;
        words >> n.name;
        names.push_back(n);
    }
    return names;
}

std::set<std::string> FilesIn(const std::string& kind) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(kSound / kind))
        stems.insert(entry.path().stem().string());
    return stems;
}

// The loudest sample of a 16-bit WAV, in dB below full scale.
double PeakDb(const fs::path& wav) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // An unreadable file counts as 0 dB, full scale, which lies outside the range the level test
    // accepts and so fails it.
    if (!SDL_LoadWAV(wav.string().c_str(), &format, &buffer, &bytes)) return 0;
    int peak = 0;
    // Any other sample format leaves the peak at 0 and returns -200, which the level test rejects
    // too.
    if (format.format == AUDIO_S16LSB) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        for (Uint32 i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    }
    SDL_FreeWAV(buffer);
    // A peak of 8231 gives 20 * log10(8231 / 32768), about -12 dB. Pure silence is kept away from
    // the logarithm, which would be minus infinity.
    return peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
}

TEST(SoundFiles, TheListNamesEachSoundOnceAndEveryFileIsListed) {
    const auto names = ReadNames();
    // A list that cannot be opened reads as empty, and the loops below would then pass without
    // checking a single sound.
    ASSERT_GT(names.size(), 60u);
    std::map<std::string, std::set<std::string>> listed;
    std::set<std::string> all;
    for (const auto& n : names) {
        ASSERT_TRUE(n.kind == "se" || n.kind == "bgm") << n.kind << " " << n.name;
        // The channels look a name up in se/ before bgm/, so one name is never in both.
        EXPECT_TRUE(all.insert(n.name).second) << n.name << " is listed twice";
        listed[n.kind].insert(n.name);
    }
    // Comparing whole sets catches both a listed sound without a file and a file that no line
    // names.
    EXPECT_EQ(FilesIn("se"), listed["se"]);
    EXPECT_EQ(FilesIn("bgm"), listed["bgm"]);
    for (const char* music : {"bgm", "title", "ed3"}) EXPECT_TRUE(listed["bgm"].contains(music)) << music;
}

TEST(SoundFiles, EffectsAreShortAndAtOneLevelAndMusicIsALoop) {
    for (const auto& n : ReadNames()) {
        SCOPED_TRACE(n.kind + "/" + n.name);
        std::string error;
        const auto length = ClipLength(n.File().string(), error);
        ASSERT_TRUE(length) << n.File() << ": " << error;
        if (n.kind == "se") {
            EXPECT_GT(*length, 0.02);
            EXPECT_LT(*length, 1.0);
            EXPECT_NEAR(PeakDb(n.File()), -12, 0.5);
        } else {
            EXPECT_GE(*length, 20.0);
            EXPECT_LE(*length, 40.0);
        }
    }
}

TEST(SoundFiles, EveryFileDecodesThroughTheMixer) {
    // The dummy driver lets the mixer open on a machine without a sound device. It has to be set
    // before Open, and a driver already chosen in the environment is kept.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = MixerAudio::Open(kSound.string(), error);
    ASSERT_TRUE(mixer) << error;
    // Channel 0 is reused for every name, so this shows that each file can be opened and started,
    // not that it plays to its end.
    for (const auto& n : ReadNames()) EXPECT_TRUE(mixer->ChannelPlay(0, n.name, false, 0)) << n.name;
    mixer->ChannelStop(0);

    std::uintmax_t bytes = 0;
    for (const char* kind : {"se", "bgm"})
        for (const auto& entry : fs::directory_iterator(kSound / kind)) bytes += entry.file_size();
    EXPECT_LT(bytes, 5u * 1024 * 1024) << "the packaged sounds stay small";
}

}  // namespace
}  // namespace vn
