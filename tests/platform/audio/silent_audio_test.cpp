#include "platform/audio/SilentAudio.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/render/ScopedEnv.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The silent backend on a clock the test turns by hand.
class SilentAudioTest : public FileTest {
  protected:
    SilentAudioTest() {
        WriteSineWav(scratch / "se" / "beep.wav", 0.5);
        WriteSineWav(scratch / "bgm" / "jingle.wav", 2.0);
        WriteSineWav(scratch / "bgm" / "theme.wav", 1.0);
        audio.Update(0);
    }

    SilentAudio audio{scratch.Path().string()};
};

TEST_F(SilentAudioTest, AClipPlaysForItsFileLength) {
    audio.ChannelPlay(0, "beep", false, 1);
    audio.ChannelPlay(1, "beep", true, 1);
    audio.Update(0.25);
    EXPECT_TRUE(audio.ChannelIsPlaying(0));
    audio.Update(0.5);
    EXPECT_FALSE(audio.ChannelIsPlaying(0));
    EXPECT_EQ(audio.ChannelClip(0), "");
    audio.Update(30);
    EXPECT_TRUE(audio.ChannelIsPlaying(1)) << "a looping clip goes on";

    audio.PlaySound("beep");
    EXPECT_EQ(audio.EffectsPlaying(), 1);
    audio.Update(31);
    EXPECT_EQ(audio.EffectsPlaying(), 0);
}

TEST_F(SilentAudioTest, PausedTimeDoesNotCount) {
    audio.ChannelPlay(0, "beep", false, 1);
    audio.Update(0.25);
    audio.ChannelPause(0);
    audio.Update(10);
    audio.ChannelResume(0);
    audio.Update(10.125);
    EXPECT_TRUE(audio.ChannelIsPlaying(0));

    audio.PauseAll();
    audio.Update(20);
    audio.ResumeAll();
    audio.Update(20.0625);
    EXPECT_TRUE(audio.ChannelIsPlaying(0));
    audio.Update(20.125);
    EXPECT_FALSE(audio.ChannelIsPlaying(0)) << "0.25 + 0.125 + 0.125 seconds heard";
}

TEST_F(SilentAudioTest, MusicFadesOverTime) {
    audio.PlayMusic("theme", 1.0);
    audio.Update(0.5);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
    audio.Update(1.0);
    EXPECT_EQ(audio.MusicFading(), MusicFade::None);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1);

    audio.StopMusic(2.0);
    audio.Update(2.0);
    EXPECT_EQ(audio.MusicFading(), MusicFade::Out);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
    audio.Update(3.0);
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(audio.CurrentMusic(), "");
}

TEST_F(SilentAudioTest, FadeOutDuringAFadeInFallsFromWhereItIs) {
    audio.PlayMusic("theme", 2.0);
    audio.Update(1.0);
    audio.StopMusic(2.0);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
    audio.Update(1.5);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.Update(2.0);
    EXPECT_FALSE(audio.MusicPlaying()) << "half the loudness at the fade-out's rate takes half its time";
}

TEST_F(SilentAudioTest, MusicThatDoesNotLoopEndsWithItsFile) {
    audio.PlayMusic("jingle", 0, false);
    audio.Update(1.5);
    EXPECT_EQ(audio.CurrentMusic(), "jingle");
    audio.Update(2.0);
    EXPECT_FALSE(audio.MusicPlaying());

    audio.PlayMusic("theme", 0, true);
    audio.Update(100);
    EXPECT_EQ(audio.CurrentMusic(), "theme");
    audio.PlayMusic("jingle", 0, false);
    EXPECT_EQ(audio.CurrentMusic(), "jingle") << "a new track replaces the old one";
}

TEST_F(SilentAudioTest, TheOldestEffectGivesWayWhenAllVoicesAreBusy) {
    for (int i = 0; i < AudioBackend::kEffectVoices + 4; ++i) audio.PlaySound("beep");
    EXPECT_EQ(audio.EffectsPlaying(), AudioBackend::kEffectVoices);
    EXPECT_EQ(audio.RecentlyPlayed().size(), std::size_t(AudioBackend::kEffectVoices + 4));
}

TEST_F(SilentAudioTest, ClockGoingBackwardsChangesNothing) {
    audio.ChannelPlay(0, "beep", false, 1);
    audio.Update(0.25);
    audio.Update(0.1);
    audio.Update(0.3);
    EXPECT_TRUE(audio.ChannelIsPlaying(0)) << "0.25 + 0.2 seconds heard";
}

class AudioFallbackTest : public FileTest {};

TEST_F(AudioFallbackTest, WithoutAnAudioDeviceTheGameCarriesOnSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
    WriteSineWav(scratch / "se" / "beep.wav", 0.5);
    auto audio = CreateAudio(scratch.Path().string());
    ASSERT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no audio device")));

    audio->PlaySound("beep");
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("se/beep"));
}

}  // namespace
}  // namespace vn::test
