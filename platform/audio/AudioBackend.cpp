/*
 * The state and checks that audio backends share: the current backend, the recent history, the
 * start listeners and the limits on channel and volume. RecordPlayed feeds both the history and
 * the listeners.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace vn {

namespace {
// Not owned: replacing it deletes nothing.
AudioBackend* g_current_audio = nullptr;
}

AudioBackend* AudioBackend::Current() {
    return g_current_audio;
}
void AudioBackend::SetCurrent(AudioBackend* audio) {
    g_current_audio = audio;
}

void AudioBackend::RecordPlayed(std::string entry) {
    recent_.push_back(entry);
    if (recent_.size() > kRecentlyPlayedKept) recent_.pop_front();
    // A copy: a listener may remove itself.
    const auto listeners = start_listeners_;
    // A listener removed by another during this loop is still called this once.
    for (const auto& [id, listener] : listeners) listener(entry);
}

int AudioBackend::AddStartListener(StartListener listener) {
    // Ids are not reused, so a stale id cannot remove a newer listener.
    const int id = next_listener_++;
    start_listeners_[id] = std::move(listener);
    return id;
}

void AudioBackend::RemoveStartListener(int id) {
    start_listeners_.erase(id);
}

bool AudioBackend::ValidChannel(int channel) {
    if (channel >= 0 && channel < kChannels) return true;
    Log::Warn("audio: no channel " + std::to_string(channel) + " (there are " + std::to_string(kChannels) +
              ")");
    return false;
}

float AudioBackend::ClampVolume(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}

}  // namespace vn
