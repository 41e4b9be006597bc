/*
 * Plays clips through SDL_mixer: the library resolves a name to a file, the file is decoded once
 * into a cached chunk, and the chunk starts on the SDL channel of the same number. SDL_mixer knows
 * whether a channel is in use; voices_ adds the name, volume and pause flag. Name and pause are
 * reported only while the channel plays, so an entry left by a sound that has ended is not seen.
 */
#include "platform/audio/MixerAudio.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vn {

namespace {

constexpr int kFrequency = 44100;
// Sample frames per buffer: 1024 at 44100 Hz is about 23 ms of sound.
constexpr int kChunkSize = 1024;

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string sound_root_dir, std::string& error) {
    // Both contexts stay in locals and move into the object only on success, so a failed step
    // releases them on return.
    SdlContext audio(SdlContext::Part::Audio);
    if (!audio.Held()) {
        error = "SDL audio: " + audio.Error();
        return nullptr;
    }
    SdlContext::ProvideMixer(
        [](std::string& why) {
            // Without Ogg, WAV still plays and each .ogg logs when it fails to load.
            if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) why = Mix_GetError();
            return true;
        },
        [] { Mix_Quit(); });
    SdlContext mixer(SdlContext::Part::Mixer);
    if (!mixer.Held()) {
        error = "SDL_mixer: " + mixer.Error();
        return nullptr;
    }
    // Held but with an error text: worth a warning, not a reason to go without sound.
    if (!mixer.Error().empty()) Log::Warn("audio: SDL_mixer: " + mixer.Error());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        return nullptr;
    }
    if (Mix_AllocateChannels(kChannels) != kChannels) {
        error = std::string("Mix_AllocateChannels: ") + Mix_GetError();
        // The device is open by now and no object exists yet whose destructor would close it.
        Mix_CloseAudio();
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(
        new MixerAudio(std::move(sound_root_dir), std::move(audio), std::move(mixer)));
}

MixerAudio::MixerAudio(std::string sound_root_dir, SdlContext audio, SdlContext mixer)
    : audio_(std::move(audio)), mixer_(std::move(mixer)), library_(std::move(sound_root_dir)) {}

MixerAudio::~MixerAudio() {
    // Chunks may only be freed once nothing plays them.
    Mix_HaltChannel(-1);
    // Cleared by hand because members outlive this body, and the chunks have to be freed before
    // the audio closes. Afterwards mixer_ goes before audio_, in reverse order of declaration.
    chunks_.clear();
    Mix_CloseAudio();
}

// Rounds to the nearest SDL step out of 128: 0.5 gives 64, and 0.7 gives 89.6, so 90.
int MixerAudio::Scaled(float volume) {
    return int(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

// The chunk stays owned by chunks_ until the destructor, so a channel can go on playing it. A
// failed load is cached as null too, which keeps a broken file from being read again at each play.
Mix_Chunk* MixerAudio::Chunk(const SoundLibrary::Clip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second.get();
    ChunkPtr chunk{Mix_LoadWAV(clip.path.c_str())};
    if (!chunk) library_.ReportBroken(clip, Mix_GetError());
    return chunks_.emplace(clip.path, std::move(chunk)).first->second.get();
}

bool MixerAudio::Start(int sdl_channel, const SoundLibrary::Clip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return false;
    // The volume goes on before the sound starts, so it never begins at the channel's old level.
    Mix_Volume(sdl_channel, Scaled(volume));
    // The last argument counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(sdl_channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warn("audio: cannot play " + clip.path + ": " + Mix_GetError());
        return false;
    }
    voices_[sdl_channel] = Voice{clip.name, ClampVolume(volume), false};
    RecordPlayed(clip.Entry());
    return true;
}

bool MixerAudio::ChannelPlay(int channel, const std::string& name, bool loop, float volume) {
    if (!ValidChannel(channel)) return false;
    // The old sound stops before the lookup, so a name that is missing or does not decode leaves
    // the channel empty.
    Mix_HaltChannel(channel);
    voices_[channel] = Voice{};
    const auto clip = library_.FindAny(name);
    return clip && Start(channel, *clip, loop, volume);
}

void MixerAudio::ChannelStop(int channel) {
    if (!ValidChannel(channel)) return;
    Mix_HaltChannel(channel);
    voices_[channel] = Voice{};
}

void MixerAudio::ChannelSetVolume(int channel, float volume) {
    if (!ValidChannel(channel)) return;
    voices_[channel].volume = ClampVolume(volume);
    Mix_Volume(channel, Scaled(volume));
}

// A paused channel still counts as playing for SDL_mixer. The range is tested first because -1
// would ask about all channels at once.
bool MixerAudio::ChannelIsPlaying(int channel) const {
    return channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

bool MixerAudio::ChannelIsPaused(int channel) const {
    return ChannelIsPlaying(channel) && voices_[channel].paused;
}

std::string MixerAudio::ChannelClip(int channel) const {
    return ChannelIsPlaying(channel) ? voices_[channel].name : std::string();
}

void MixerAudio::ChannelPause(int channel) {
    if (!ValidChannel(channel) || !Mix_Playing(channel)) return;
    voices_[channel].paused = true;
    Mix_Pause(channel);
}

void MixerAudio::ChannelResume(int channel) {
    if (!ValidChannel(channel)) return;
    voices_[channel].paused = false;
    Mix_Resume(channel);
}

// SDL_mixer mixes on its own thread, so there is nothing to step here.
void MixerAudio::Update(double) {}

}  // namespace vn
