/*
 * Passes channel calls to one of two backends: the silent one until the real device has been
 * handed over, the device from then on. The constructor starts a worker that opens the device and
 * leaves its result under mutex_. Update collects that result once, joins the worker and moves the
 * running clips across. The worker touches neither device_ nor settled_, so only its result needs
 * the lock.
 */
#include "platform/audio/DeviceAudio.h"

#include <SDL_thread.h>

#include "platform/audio/MixerAudio.h"
#include "platform/core/Log.h"

namespace vn {

DeviceAudio::DeviceAudio(std::string sound_root_dir, Opener open) : silent_(std::move(sound_root_dir)) {
    silent_.AddStartListener([this](const std::string& entry) { RecordPlayed(entry); });
    worker_ = std::thread([this, open = std::move(open)] {
        std::string error;
        std::unique_ptr<AudioBackend> device = open(error);
        // SDL keeps its error text per thread; a thread SDL did not start has to free it itself.
        SDL_TLSCleanup();
        // Taken only after open has returned, so Update and Settled never wait for a slow device.
        std::lock_guard lock(mutex_);
        opened_device_ = std::move(device);
        error_ = std::move(error);
        opened_ = true;
    });
}

DeviceAudio::~DeviceAudio() {
    // The worker writes into this object, and destroying a joinable std::thread ends the program,
    // so this waits even if the device is still being opened.
    if (worker_.joinable()) worker_.join();
}

// Can be true while HasDevice is still false: the device is taken over only in the next Update.
bool DeviceAudio::Settled() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

void DeviceAudio::Update(double realtime) {
    if (!settled_) {
        std::unique_lock lock(mutex_);
        if (opened_) {
            settled_ = true;
            std::unique_ptr<AudioBackend> device = std::move(opened_device_);
            const std::string error = error_;
            lock.unlock();
            worker_.join();
            worker_ = std::thread();
            if (device) {
                TakeOver(std::move(device));
            } else {
                Log::Warn("audio: no audio device (" + error + "); the game carries on silently");
            }
        }
    }
    Active().Update(realtime);
}

void DeviceAudio::TakeOver(std::unique_ptr<AudioBackend> device) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!silent_.ChannelIsPlaying(channel)) continue;
        // Already counted as played when it started silently.
        device->ChannelPlay(channel, silent_.ChannelClip(channel), silent_.ChannelLoops(channel),
                            silent_.ChannelVolume(channel));
        if (silent_.ChannelIsPaused(channel)) device->ChannelPause(channel);
        // Comes last because stopping drops the voice that the name, loop flag, volume and pause
        // were just read from.
        silent_.ChannelStop(channel);
    }
    // Added after the loop, so the restarts above are not recorded a second time.
    device->AddStartListener([this](const std::string& entry) { RecordPlayed(entry); });
    device_ = std::move(device);
}

bool DeviceAudio::ChannelPlay(int channel, const std::string& name, bool loop, float volume) {
    return Active().ChannelPlay(channel, name, loop, volume);
}

void DeviceAudio::ChannelStop(int channel) {
    Active().ChannelStop(channel);
}

void DeviceAudio::ChannelSetVolume(int channel, float volume) {
    Active().ChannelSetVolume(channel, volume);
}

bool DeviceAudio::ChannelIsPlaying(int channel) const {
    return Active().ChannelIsPlaying(channel);
}

bool DeviceAudio::ChannelIsPaused(int channel) const {
    return Active().ChannelIsPaused(channel);
}

std::string DeviceAudio::ChannelClip(int channel) const {
    return Active().ChannelClip(channel);
}

void DeviceAudio::ChannelPause(int channel) {
    Active().ChannelPause(channel);
}

void DeviceAudio::ChannelResume(int channel) {
    Active().ChannelResume(channel);
}

std::unique_ptr<AudioBackend> CreateAudio(const std::string& sound_root_dir) {
    // The folder is captured by value: the worker may use it after CreateAudio has returned.
    return std::make_unique<DeviceAudio>(sound_root_dir, [sound_root_dir](std::string& error) {
        return std::unique_ptr<AudioBackend>(MixerAudio::Open(sound_root_dir, error));
    });
}

}  // namespace vn
