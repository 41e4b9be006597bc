#include "platform/audio/ClipLength.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vn {

namespace {

constexpr double kUnknownOggSeconds = 1.0;
constexpr Sint64 kTailBytes = 64 * 1024;  // an Ogg page is at most ~64 KiB, so the last one starts here

std::uint64_t ReadLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::optional<double> WavLength(const std::string& path, std::string& error) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    const double bytes_per_second =
        double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    if (bytes_per_second <= 0) {
        error = "WAV without a sample rate";
        return std::nullopt;
    }
    return double(length) / bytes_per_second;
}

bool ReadAt(SDL_RWops* rw, Sint64 offset, std::vector<unsigned char>& out) {
    if (SDL_RWseek(rw, offset, RW_SEEK_SET) < 0) return false;
    return SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
}

std::optional<double> OggLength(SDL_RWops* rw, std::string& error) {
    const Sint64 size = SDL_RWsize(rw);
    // Page header (27 bytes), one lacing byte at least, then the Vorbis identification packet (30 bytes).
    std::vector<unsigned char> head(std::size_t(std::min<Sint64>(size, 27 + 255 + 30)));
    if (size < 28 + 30 || !ReadAt(rw, 0, head) || std::memcmp(head.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    const std::uint32_t serial = std::uint32_t(ReadLe(&head[14], 4));
    const std::size_t packet = 27 + std::size_t(head[26]);
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
        return kUnknownOggSeconds;
    const double rate = double(ReadLe(&head[packet + 12], 4));
    if (rate <= 0) return kUnknownOggSeconds;

    const Sint64 tail_start = std::max<Sint64>(0, size - kTailBytes);
    std::vector<unsigned char> tail(std::size_t(size - tail_start));
    if (!ReadAt(rw, tail_start, tail)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // The last page of our stream that ends a packet carries the total sample count.
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0 && ReadLe(&tail[i + 14], 4) == serial) {
            const std::int64_t granule = std::int64_t(ReadLe(&tail[i + 6], 8));
            if (granule >= 0) return double(granule) / rate;
        }
        if (i == 0) break;
    }
    error = "Ogg file without a final page";
    return std::nullopt;
}

}  // namespace

std::optional<double> ClipLength(const std::string& path, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return std::nullopt;
    }
    unsigned char magic[4] = {};
    const bool read = SDL_RWread(rw, magic, 1, 4) == 4;
    std::optional<double> length;
    if (!read) {
        error = "file too short";
    } else if (std::memcmp(magic, "OggS", 4) == 0) {
        length = OggLength(rw, error);
    } else {
        SDL_RWclose(rw);
        return WavLength(path, error);
    }
    SDL_RWclose(rw);
    return length;
}

}  // namespace vn
