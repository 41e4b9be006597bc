// The sound card opened on a worker thread: clips started before it opens keep time silently and
// move onto it when it does; without one the game carries on silently.
#include <future>
#include <thread>

#include "platform/audio/DeviceAudio.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/render/ScopedEnv.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DeviceAudioTest : public FileTest {
  protected:
    // The lengths decide what is left when the device opens: at 0.75 s the 0.5 s beep is over,
    // while the 2 s chime is not and the 1 s theme goes on only because it loops.
    DeviceAudioTest() {
        WriteSineWav(scratch / "se" / "beep.wav", 0.5);
        WriteSineWav(scratch / "se" / "chime.wav", 2.0);
        WriteSineWav(scratch / "bgm" / "theme.wav", 1.0);
    }

    // A device the test lets open when it likes: a silent backend standing in for the card.
    DeviceAudio::Opener HeldOpener(bool succeeds) {
        // A shared future can be copied, so the opener can be copied too. It is taken here, on the
        // test's thread, and the wait happens wherever the opener is run.
        return [this, succeeds, gate = gate_.get_future().share()](std::string& error) {
            gate.wait();
            std::unique_ptr<SilentAudio> device;
            if (succeeds) {
                device = std::make_unique<SilentAudio>(scratch.Path().string());
                device_ = device.get();
            } else {
                error = "no card in this test";
            }
            // Hands the device over to the caller. On failure the pointer is null and the reason
            // is in error.
            return std::unique_ptr<AudioBackend>(std::move(device));
        };
    }
    // Waits until the opener's outcome is in, then runs one Update at the given time, so the
    // checks that follow see its result. The gate must be open before this is called, or a held
    // opener never finishes and the loop never ends.
    static void Settle(DeviceAudio& audio, double realtime) {
        while (!audio.Settled()) std::this_thread::yield();
        audio.Update(realtime);
    }

    // A promise gives out its future only once, so a test may call HeldOpener once.
    std::promise<void> gate_;
    // Not owned: the device belongs to whoever ran the opener. It is set on that thread, so read
    // it after Settle and while the DeviceAudio is alive; it stays null when opening fails.
    SilentAudio* device_ = nullptr;
};

TEST_F(DeviceAudioTest, ClipsStillPlayingWhenTheDeviceOpensMoveOntoIt) {
    DeviceAudio audio(scratch.Path().string(), HeldOpener(true));
    audio.Update(0);
    audio.ChannelPlay(AudioBackend::kMusicChannel, "theme", true, 0.5f);
    audio.ChannelPlay(0, "beep", false, 1);
    audio.ChannelPlay(1, "chime", false, 0.8f);
    audio.ChannelPause(1);
    // Takes the beep past its 0.5 s with the gate still shut. The chime was paused at 0, so none
    // of its time has run.
    audio.Update(0.75);
    EXPECT_FALSE(audio.ChannelIsPlaying(0)) << "the beep ended before the device opened";
    EXPECT_EQ(audio.CurrentMusic(), "theme");
    EXPECT_FALSE(audio.HasDevice());

    gate_.set_value();
    Settle(audio, 0.8);
    ASSERT_TRUE(audio.HasDevice());
    ASSERT_NE(device_, nullptr);
    EXPECT_EQ(device_->CurrentMusic(), "theme");
    EXPECT_TRUE(device_->ChannelLoops(AudioBackend::kMusicChannel));
    EXPECT_FLOAT_EQ(device_->ChannelVolume(AudioBackend::kMusicChannel), 0.5f);
    EXPECT_FALSE(device_->ChannelIsPlaying(0)) << "an ended sound is not heard late";
    EXPECT_EQ(device_->ChannelClip(1), "chime");
    EXPECT_TRUE(device_->ChannelIsPaused(1));
    EXPECT_FLOAT_EQ(device_->ChannelVolume(1), 0.8f);
    EXPECT_THAT(audio.RecentlyPlayed(), ElementsAre("bgm/theme", "se/beep", "se/chime"))
        << "each start counted once, not again when it moves";

    audio.ChannelResume(1);
    audio.ChannelPlay(0, "beep", false, 1);
    EXPECT_FALSE(device_->ChannelIsPaused(1));
    EXPECT_EQ(device_->ChannelClip(0), "beep") << "from now on the device plays";
    EXPECT_THAT(audio.RecentlyPlayed(), ElementsAre("bgm/theme", "se/beep", "se/chime", "se/beep"));
    // A device that opens normally leaves nothing in the log.
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(DeviceAudioTest, WithoutADeviceOneLineSaysWhyAndTheClipsGoOnSilently) {
    DeviceAudio audio(scratch.Path().string(), HeldOpener(false));
    audio.Update(0);
    audio.ChannelPlay(AudioBackend::kMusicChannel, "theme", true, 1);
    gate_.set_value();
    Settle(audio, 0.5);
    // A later Update must not log the failure again. At 3 s the 1 s theme would be long over if
    // its loop had been lost.
    audio.Update(3);
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(audio.CurrentMusic(), "theme");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no audio device (no card in this test)")));
}

TEST_F(DeviceAudioTest, AMissingSoundDriverFallsBackToSilence) {
    // SDL takes its driver name from this variable, so it is set before CreateAudio. Being
    // declared first, it also outlives the audio object.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
    auto audio = CreateAudio(scratch.Path().string());
    // The real opener is used here, not a held one; the cast is needed because Settle takes a
    // DeviceAudio.
    auto* device = dynamic_cast<DeviceAudio*>(audio.get());
    ASSERT_NE(device, nullptr);
    Settle(*device, 0);
    EXPECT_FALSE(device->HasDevice());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no audio device")));
    // Plays are still recorded when there is nothing to hear them on.
    audio->ChannelPlay(0, "beep", false, 1);
    EXPECT_THAT(audio->RecentlyPlayed(), ElementsAre("se/beep"));
}

}  // namespace
}  // namespace vn::test
