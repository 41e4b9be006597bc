#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/platform/store/FileTest.h"

namespace vn::test {

inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i, value >>= 8) out.push_back(char(value & 0xff));
}

// A 16-bit PCM sine tone, written by the test so no audio file is kept in the repository.
inline void WriteSineWav(const fs::path& path, double seconds, int rate = 22050, int channels = 1) {
    const std::uint32_t frames = std::uint32_t(std::lround(seconds * rate));
    const std::uint32_t data_bytes = frames * std::uint32_t(channels) * 2;
    std::string wav = "RIFF";
    PutLe(wav, 36 + data_bytes, 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, std::uint64_t(channels), 2);
    PutLe(wav, std::uint64_t(rate), 4);
    PutLe(wav, std::uint64_t(rate) * std::uint64_t(channels) * 2, 4);
    PutLe(wav, std::uint64_t(channels) * 2, 2);
    PutLe(wav, 16, 2);
    wav += "data";
    PutLe(wav, data_bytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto sample = std::int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / rate));
        for (int c = 0; c < channels; ++c) PutLe(wav, std::uint16_t(sample), 2);
    }
    WriteFile(path, wav);
}

// One Ogg page (checksum left zero: only the headers are read, never decoded).
inline std::string OggPage(std::uint8_t type, std::int64_t granule, std::uint32_t serial,
                           std::uint32_t sequence, const std::string& body) {
    std::string page = "OggS";
    page.push_back(0);
    page.push_back(char(type));
    PutLe(page, std::uint64_t(granule), 8);
    PutLe(page, serial, 4);
    PutLe(page, sequence, 4);
    PutLe(page, 0, 4);
    page.push_back(1);
    page.push_back(char(body.size()));
    return page + body;
}

// The Ogg frame of a Vorbis stream: identification header first, total sample count on the last page.
inline std::string OggVorbisFrame(int rate, std::int64_t total_samples) {
    std::string id = "\x01vorbis";
    PutLe(id, 0, 4);  // version
    id.push_back(2);  // channels
    PutLe(id, std::uint64_t(rate), 4);
    PutLe(id, 0, 12);  // bitrates
    id.push_back(char(0xb8));
    id.push_back(1);
    return OggPage(2, 0, 77, 0, id) + OggPage(0, 1000, 77, 1, std::string(200, 'x')) +
           OggPage(4, total_samples, 77, 2, std::string(40, 'y'));
}

}  // namespace vn::test
