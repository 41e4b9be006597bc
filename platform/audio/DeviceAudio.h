#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudio.h"

namespace vn {

// The sound card, opened on a worker thread: opening a device can take a tenth of a second (the sound
// server is asked, drivers are tried in turn), which would hold up the first picture. Until it is open
// the clips keep time silently; once it is, each clip still playing moves onto it from its start (a
// looping track plays on; a sound that has already ended is not heard late). Without a device the
// silent clips simply go on.
class DeviceAudio : public AudioBackend {
  public:
    // Runs on the worker: the device's backend, or nullptr and why not.
    using Opener = std::function<std::unique_ptr<AudioBackend>(std::string& error)>;

    DeviceAudio(std::string sound_root_dir, Opener open);
    ~DeviceAudio() override;
    DeviceAudio(const DeviceAudio&) = delete;
    DeviceAudio& operator=(const DeviceAudio&) = delete;

    bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) override;
    void ChannelStop(int channel) override;
    void ChannelSetVolume(int channel, float volume) override;
    bool ChannelIsPlaying(int channel) const override;
    bool ChannelIsPaused(int channel) const override;
    std::string ChannelClip(int channel) const override;
    void ChannelPause(int channel) override;
    void ChannelResume(int channel) override;

    // Takes the device over once the worker has opened it (or reports that it could not).
    void Update(double realtime) override;

    // True once the worker is done, with or without a device. Tests wait on it.
    bool Settled() const;
    bool HasDevice() const { return device_ != nullptr; }

  private:
    AudioBackend& Active() {
        if (device_) return *device_;
        return silent_;
    }
    const AudioBackend& Active() const {
        if (device_) return *device_;
        return silent_;
    }
    void TakeOver(std::unique_ptr<AudioBackend> device);

    SilentAudio silent_;
    std::unique_ptr<AudioBackend> device_;
    bool settled_ = false;
    mutable std::mutex mutex_;  // guards the worker's result below
    bool opened_ = false;
    std::unique_ptr<AudioBackend> opened_device_;
    std::string error_;
    std::thread worker_;
};

// SDL_mixer on the default device, opened as above. Only programs that play sound link it.
std::unique_ptr<AudioBackend> CreateAudio(const std::string& sound_root_dir);

}  // namespace vn
