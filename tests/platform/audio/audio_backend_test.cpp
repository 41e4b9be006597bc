/*
 * Runs one set of tests against the silent backend and the mixer backend, so that both keep the
 * same rules for channels, missing sounds, music and play records. Each test writes its own small
 * sound files into a scratch folder and opens the backend on it. Clips loop, or the state is read
 * right after a call, so no test has to wait for a sound to end. If a backend cannot be opened,
 * its tests are skipped.
 */
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/render/ScopedEnv.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The sound folder every backend test plays from.
void WriteSounds(const fs::path& root) {
    WriteSineWav(root / "se" / "beep.wav", 0.5);
    WriteSineWav(root / "se" / "chime.wav", 0.25);
    WriteSineWav(root / "bgm" / "theme.wav", 1.0);
    // The file exists and starts like a WAV file, so it is found but fails to load. That is a
    // different path from a name with no file.
    WriteFile(root / "se" / "broken.wav", "RIFF but nothing after it");
}

struct BackendCase {
    const char* name;
    // Gives null if the backend cannot be opened, which the fixture turns into a skipped test.
    std::function<std::unique_ptr<AudioBackend>(const std::string& root)> open;
    // Lets GoogleTest print the case by its name when a test fails.
    friend void PrintTo(const BackendCase& c, std::ostream* os) { *os << c.name; }
};

// The state machine both backends keep, checked on each without waiting for real time: looping clips,
// or states right after a call.
class AudioBackendTest : public FileTest, public ::testing::WithParamInterface<BackendCase> {
  protected:
    void SetUp() override {
        WriteSounds(scratch.Path());
        audio = GetParam().open(scratch.Path().string());
        if (!audio) {
            // Takes out the lines logged by the failed open before the test is skipped.
            log.Take();
            GTEST_SKIP() << "no audio device here";
        }
        audio->Update(0);
    }
    void TearDown() override {
        // The backend goes first, while the scratch folder it plays from is still there.
        audio.reset();
        FileTest::TearDown();
    }

    std::unique_ptr<AudioBackend> audio;
};

TEST_P(AudioBackendTest, ChannelsHoldWhatTheyWereGiven) {
    EXPECT_EQ(audio->ChannelCount(), 16);
    ASSERT_TRUE(audio->ChannelPlay(0, "beep", true, 1));
    ASSERT_TRUE(audio->ChannelPlay(1, "chime", true, 0.5f));
    EXPECT_TRUE(audio->ChannelIsPlaying(0));
    EXPECT_EQ(audio->ChannelClip(0), "beep");
    EXPECT_EQ(audio->ChannelClip(1), "chime");

    ASSERT_TRUE(audio->ChannelPlay(0, "chime", true, 1));
    EXPECT_EQ(audio->ChannelClip(0), "chime") << "a new clip replaces the old one";
    audio->ChannelSetVolume(0, 0.2f);
    audio->ChannelStop(0);
    EXPECT_FALSE(audio->ChannelIsPlaying(0));
    // Stopping empties the clip name, unlike pausing, which keeps it.
    EXPECT_EQ(audio->ChannelClip(0), "");
    EXPECT_TRUE(audio->ChannelIsPlaying(1));
    EXPECT_FALSE(audio->ChannelIsPlaying(2));
}

TEST_P(AudioBackendTest, ChannelsOutsideTheRangeAreRefused) {
    // The channels run from 0 to 15, so 16 is the first number past the end.
    EXPECT_FALSE(audio->ChannelPlay(16, "beep", false, 1));
    EXPECT_FALSE(audio->ChannelPlay(-1, "beep", false, 1));
    EXPECT_FALSE(audio->ChannelIsPlaying(16));
    // Exactly two lines are expected, one for each refused play. Asking about channel 16 just
    // answers false and logs nothing.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no channel 16"), HasSubstr("no channel -1")));
    EXPECT_THAT(audio->RecentlyPlayed(), IsEmpty());
}

TEST_P(AudioBackendTest, APausedChannelStillCountsAsPlaying) {
    audio->ChannelPlay(0, "beep", true, 1);
    audio->ChannelPlay(1, "chime", true, 1);
    audio->ChannelPause(1);
    EXPECT_FALSE(audio->ChannelIsPaused(0));
    EXPECT_TRUE(audio->ChannelIsPaused(1));
    // Callers that look for a free channel have to treat a paused one as taken. ChannelIsPaused is
    // what tells the two states apart.
    EXPECT_TRUE(audio->ChannelIsPlaying(1));
    EXPECT_EQ(audio->ChannelClip(1), "chime");
    audio->ChannelResume(1);
    EXPECT_FALSE(audio->ChannelIsPaused(1));
}

TEST_P(AudioBackendTest, MissingOrBrokenSoundsLogOnceAndPlayNothing) {
    EXPECT_FALSE(audio->ChannelPlay(0, "nope", false, 1));
    EXPECT_FALSE(audio->ChannelPlay(1, "nope", false, 1));
    // Two attempts give a single line, since a missing name is reported only the first time, even
    // on another channel.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("se/nope")));

    ASSERT_TRUE(audio->ChannelPlay(0, "beep", true, 1));
    EXPECT_FALSE(audio->ChannelPlay(0, "broken", false, 1));
    EXPECT_FALSE(audio->ChannelPlay(1, "broken", false, 1));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("broken.wav")));
    EXPECT_FALSE(audio->ChannelIsPlaying(0)) << "the old clip stops for the one that cannot play";

    EXPECT_FALSE(audio->ChannelPlay(0, "../se/beep", false, 1)) << "names never leave the sound folder";
    log.Take();
    // Of all the attempts in this test only the first beep started, and failed plays leave no
    // record.
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("se/beep"));
}

TEST_P(AudioBackendTest, TheMusicChannelTellsWhichMusicPlays) {
    EXPECT_EQ(audio->CurrentMusic(), "");
    ASSERT_TRUE(audio->ChannelPlay(AudioBackend::kMusicChannel, "theme", true, 1));
    // Another channel is busy as well, to show that only the music channel decides the answer.
    ASSERT_TRUE(audio->ChannelPlay(0, "beep", true, 1));
    EXPECT_EQ(audio->CurrentMusic(), "theme");
    audio->ChannelPause(AudioBackend::kMusicChannel);
    EXPECT_EQ(audio->CurrentMusic(), "theme") << "paused music is still the music";
    audio->ChannelStop(AudioBackend::kMusicChannel);
    EXPECT_EQ(audio->CurrentMusic(), "");
}

TEST_P(AudioBackendTest, RecordsWhatStartedPlaying) {
    std::vector<std::string> heard;
    const int id = audio->AddStartListener([&](const std::string& entry) { heard.push_back(entry); });
    audio->ChannelPlay(0, "beep", false, 1);
    audio->ChannelPlay(3, "theme", true, 1);  // no se/theme: the music folder is asked next
    // Each entry is the folder and the name. The effect folder is searched before the music
    // folder, so theme is recorded as bgm/theme even though it plays on an ordinary channel.
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("se/beep", "bgm/theme"));
    audio->ClearRecentlyPlayed();
    EXPECT_THAT(audio->RecentlyPlayed(), IsEmpty());
    audio->RemoveStartListener(id);
    audio->ChannelPlay(1, "chime", false, 1);
    // Clearing the record does not touch what the listener collected. The chime is absent because
    // it started after the listener was removed.
    EXPECT_THAT(heard, ElementsAre("se/beep", "bgm/theme")) << "a listener hears every start until removed";
}

// SDL's dummy driver takes the place of a sound card unless the run names a driver of its own.
std::unique_ptr<AudioBackend> OpenMixer(const std::string& root) {
    const char* named = std::getenv("SDL_AUDIODRIVER");
    // An empty variable counts as not set. The override is scoped to this function, so it covers
    // the opening of the mixer and not the tests that follow.
    ScopedEnv driver("SDL_AUDIODRIVER", named && *named ? named : "dummy");
    std::string error;
    // The error text is dropped, because a null result is enough for the fixture to skip the test.
    return MixerAudio::Open(root, error);
}

// The last argument puts the backend's name into the test name in place of an index. GoogleTest
// accepts only letters, digits and underscores there, and each name has to be unique.
INSTANTIATE_TEST_SUITE_P(
    Backends, AudioBackendTest,
    ::testing::Values(BackendCase{"Silent", [](const std::string& root) { return CreateSilentAudio(root); }},
                      BackendCase{"Mixer", OpenMixer}),
    [](const ::testing::TestParamInfo<BackendCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vn::test
