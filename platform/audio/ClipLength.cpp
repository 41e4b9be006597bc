/*
 * Works out a clip's length in seconds from its headers and sizes, without decoding any sound.
 * ClipLength picks the Ogg or WAV reader by the first four bytes, and each reader seeks to where
 * it needs to start. A failure returns nullopt with the reason in error, while an Ogg stream whose
 * Vorbis header or rate cannot be used gets a fixed length.
 */
#include "platform/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace vn {

namespace {

constexpr double kUnknownOggSeconds = 1.0;
constexpr std::int64_t kTailBytes = 64 * 1024;  // an Ogg page is at most ~64 KiB, so the last one starts here

// Reads a little-endian number by starting at the last, most significant byte: 44 AC gives 0xAC44,
// which is 44100. Eight bytes are the most that fit.
std::uint64_t ReadLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::optional<double> WavLength(std::istream& in, std::string& error) {
    // RIFF, its size, WAVE, then chunks: "fmt " says how the samples are stored, "data" holds them.
    unsigned char riff[12] = {};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "neither a WAV nor an Ogg file";
        return std::nullopt;
    }
    double bytes_per_second = 0;
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
        const std::uint64_t size = ReadLe(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16] = {};
            // Fewer than 16 bytes would also make the unsigned size - 16 below wrap round.
            if (size < 16 || !in.read(reinterpret_cast<char*>(format), 16)) break;
            const std::uint64_t tag = ReadLe(format, 2), channels = ReadLe(format + 2, 2);
            const std::uint64_t rate = ReadLe(format + 4, 4), bits = ReadLe(format + 14, 2);
            // Plain and float samples by their layout; compressed ones (ADPCM) by the rate they declare.
            const bool plain = tag == 1 || tag == 3 || tag == 0xFFFE;
            // Stereo 16-bit samples at 44100 Hz give 44100 * 2 * 2 = 176400 bytes per second, so
            // 352800 bytes of data last 2 seconds.
            bytes_per_second = plain ? double(rate * channels * (bits / 8)) : double(ReadLe(format + 8, 4));
            // Skips the rest of a longer format chunk, with its padding byte when the size is odd.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come before the data, since the length is computed here at
            // once.
            if (bytes_per_second <= 0) {
                error = "WAV without a sample rate";
                return std::nullopt;
            }
            return double(size) / bytes_per_second;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);  // chunks are padded to even sizes
        }
    }
    error = "WAV without its format or data";
    return std::nullopt;
}

// Succeeds only when the whole buffer is filled. The clear comes first because a failed state left
// by an earlier read would make the seek fail.
bool ReadAt(std::istream& in, std::int64_t offset, std::vector<unsigned char>& out) {
    in.clear();
    in.seekg(offset);
    return bool(in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size())));
}

std::optional<double> OggLength(std::istream& in, std::int64_t size, std::string& error) {
    // Page header (27 bytes), one lacing byte at least, then the Vorbis identification packet (30 bytes).
    std::vector<unsigned char> head(std::size_t(std::min<std::int64_t>(size, 27 + 255 + 30)));
    // The size test comes first, so head holds at least 58 bytes before its fixed offsets are
    // read.
    if (size < 28 + 30 || !ReadAt(in, 0, head) || std::memcmp(head.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    const std::uint32_t serial = std::uint32_t(ReadLe(&head[14], 4));
    // Byte 26 counts the lacing bytes that follow the header; with one of them the packet starts
    // at 28.
    const std::size_t packet = 27 + std::size_t(head[26]);
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
        return kUnknownOggSeconds;
    // The rate follows the type byte, "vorbis", a 4-byte version and the channel count: 1 + 6 + 4
    // + 1 = 12.
    const double rate = double(ReadLe(&head[packet + 12], 4));
    if (rate <= 0) return kUnknownOggSeconds;

    const std::int64_t tail_start = std::max<std::int64_t>(0, size - kTailBytes);
    std::vector<unsigned char> tail(std::size_t(size - tail_start));
    if (!ReadAt(in, tail_start, tail)) {
        error = "cannot read the end of the file";
        return std::nullopt;
    }
    // The last page of our stream that ends a packet carries the total sample count.
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        // Comparing the serial number passes over pages of other streams in the same file.
        if (std::memcmp(&tail[i], "OggS", 4) == 0 && ReadLe(&tail[i + 14], 4) == serial) {
            const std::int64_t granule = std::int64_t(ReadLe(&tail[i + 6], 8));
            // A position of -1 marks a page on which no packet ends, so the search goes on. At
            // 44100 Hz, a position of 441000 gives 10 seconds.
            if (granule >= 0) return double(granule) / rate;
        }
        if (i == 0) break;
    }
    error = "Ogg file without a final page";
    return std::nullopt;
}

}  // namespace

std::optional<double> ClipLength(const std::string& path, std::string& error) {
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::int64_t size = std::int64_t(in.tellg());
    unsigned char magic[4] = {};
    in.seekg(0);
    if (size < 4 || !in.read(reinterpret_cast<char*>(magic), 4)) {
        error = "file too short";
        return std::nullopt;
    }
    if (std::memcmp(magic, "OggS", 4) == 0) return OggLength(in, size, error);
    return WavLength(in, error);
}

}  // namespace vn
