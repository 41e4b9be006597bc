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
    WriteFile(root / "se" / "broken.wav", "RIFF but nothing after it");
}

struct BackendCase {
    const char* name;
    std::function<std::unique_ptr<AudioBackend>(const std::string& root)> open;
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
            log.Take();
            GTEST_SKIP() << "no audio device here";
        }
        audio->Update(0);
    }
    void TearDown() override {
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
    EXPECT_EQ(audio->ChannelClip(0), "");
    EXPECT_TRUE(audio->ChannelIsPlaying(1));
    EXPECT_FALSE(audio->ChannelIsPlaying(2));
}

TEST_P(AudioBackendTest, AnEffectStopsByName) {
    audio->PlaySound("beep");
    audio->PlaySound("beep");
    audio->PlaySound("chime");
    EXPECT_TRUE(audio->SoundPlaying("beep"));
    audio->StopSound("beep");
    EXPECT_FALSE(audio->SoundPlaying("beep")) << "every voice of that name stops";
    EXPECT_TRUE(audio->SoundPlaying("chime"));
    audio->StopSound("nope");
    EXPECT_FALSE(audio->SoundPlaying("nope"));
}

TEST_P(AudioBackendTest, ChannelsOutsideTheRangeAreRefused) {
    EXPECT_FALSE(audio->ChannelPlay(16, "beep", false, 1));
    EXPECT_FALSE(audio->ChannelPlay(-1, "beep", false, 1));
    EXPECT_FALSE(audio->ChannelIsPlaying(16));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no channel 16"), HasSubstr("no channel -1")));
    EXPECT_THAT(audio->RecentlyPlayed(), IsEmpty());
}

TEST_P(AudioBackendTest, ResumeAllLeavesAChannelPausedOnItsOwn) {
    audio->ChannelPlay(0, "beep", true, 1);
    audio->ChannelPlay(1, "chime", true, 1);
    audio->PlayMusic("theme");
    audio->ChannelPause(1);
    EXPECT_FALSE(audio->ChannelIsPaused(0));
    EXPECT_TRUE(audio->ChannelIsPaused(1));
    EXPECT_TRUE(audio->ChannelIsPlaying(1)) << "a paused clip still counts as playing";

    audio->PauseAll();
    EXPECT_TRUE(audio->AllPaused());
    EXPECT_TRUE(audio->ChannelIsPaused(0));
    EXPECT_TRUE(audio->MusicPlaying());
    audio->ResumeAll();
    EXPECT_FALSE(audio->AllPaused());
    EXPECT_FALSE(audio->ChannelIsPaused(0));
    EXPECT_TRUE(audio->ChannelIsPaused(1));
    audio->ChannelResume(1);
    EXPECT_FALSE(audio->ChannelIsPaused(1));
}

TEST_P(AudioBackendTest, WhilePausedEffectsAreDroppedAndChannelsStartPaused) {
    audio->PauseAll();
    audio->PlaySound("beep");
    EXPECT_TRUE(audio->ChannelPlay(2, "beep", true, 1));
    EXPECT_TRUE(audio->ChannelIsPaused(2));
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("se/beep")) << "only the channel's clip";
    audio->ResumeAll();
    EXPECT_FALSE(audio->ChannelIsPaused(2));
}

TEST_P(AudioBackendTest, MissingOrBrokenSoundsLogOnceAndPlayNothing) {
    audio->PlaySound("nope");
    audio->PlaySound("nope");
    EXPECT_FALSE(audio->ChannelPlay(0, "nope", false, 1));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("se/nope")));
    audio->PlayMusic("theme");
    audio->PlayMusic("nope");
    EXPECT_FALSE(audio->MusicPlaying()) << "the old track stops for the one that cannot play";
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("bgm/nope")));

    audio->PlaySound("broken");
    audio->PlaySound("broken");
    EXPECT_FALSE(audio->ChannelPlay(0, "broken", false, 1));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("broken.wav")));
    EXPECT_FALSE(audio->ChannelIsPlaying(0));

    EXPECT_FALSE(audio->ChannelPlay(0, "../se/beep", false, 1)) << "names never leave the sound folder";
    log.Take();
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("bgm/theme"));
}

TEST_P(AudioBackendTest, MusicFadesInAndOut) {
    audio->PlayMusic("theme", 5.0);
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "theme");
    EXPECT_EQ(audio->MusicFading(), MusicFade::In);

    audio->StopMusic(5.0);
    EXPECT_EQ(audio->MusicFading(), MusicFade::Out);
    EXPECT_EQ(audio->CurrentMusic(), "theme") << "still heard while it fades";

    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "");
    EXPECT_EQ(audio->MusicFading(), MusicFade::None);

    audio->PlayMusic("theme");
    EXPECT_EQ(audio->MusicFading(), MusicFade::None);
    audio->Update(0.1);
    EXPECT_TRUE(audio->MusicPlaying());
}

TEST_P(AudioBackendTest, RecordsWhatStartedPlaying) {
    audio->PlaySound("beep");
    audio->PlayMusic("theme");
    audio->ChannelPlay(3, "theme", true, 1);  // no se/theme: the music folder is asked next
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("se/beep", "bgm/theme", "bgm/theme"));
    audio->ClearRecentlyPlayed();
    EXPECT_THAT(audio->RecentlyPlayed(), IsEmpty());
}

TEST_P(AudioBackendTest, MasterVolumeStaysWithinRange) {
    audio->SetMasterVolume(2);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 1);
    audio->SetMasterVolume(-1);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 0);
    audio->SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.25f);
}

// SDL's dummy driver takes the place of a sound card unless the run names a driver of its own.
std::unique_ptr<AudioBackend> OpenMixer(const std::string& root) {
    const char* named = std::getenv("SDL_AUDIODRIVER");
    ScopedEnv driver("SDL_AUDIODRIVER", named && *named ? named : "dummy");
    std::string error;
    return MixerAudio::Open(root, error);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, AudioBackendTest,
    ::testing::Values(BackendCase{"Silent", [](const std::string& root) { return CreateSilentAudio(root); }},
                      BackendCase{"Mixer", OpenMixer}),
    [](const ::testing::TestParamInfo<BackendCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vn::test
