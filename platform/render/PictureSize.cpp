/*
 * Finds a picture's layout size without decoding its pixels. A PNG is settled by its first 24
 * bytes; anything else is read to the end as text and searched for an SVG's size.
 */
#include "platform/render/PictureSize.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/render/SvgSize.h"

namespace vn {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t ReadBe32(const unsigned char* p) {
    // PNG numbers are big-endian: bytes 0, 0, 1, 0x95 give 256 + 149 = 405. Each byte is widened
    // before shifting so the top one cannot overflow an int.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

std::optional<Vec2> PictureSize(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const std::size_t got = std::size_t(in.gcount());
    if (got >= 8 && std::memcmp(head.data(), kPngSignature.data(), 8) == 0) {
        if (got < head.size() || std::memcmp(&head[12], "IHDR", 4) != 0) {
            error = "a PNG without its header";
            return std::nullopt;
        }
        const std::uint32_t w = ReadBe32(&head[16]), h = ReadBe32(&head[20]);
        // Up to 2^24 a float holds every whole number exactly, so the conversion below loses
        // nothing.
        if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) {
            error = "a PNG of no size";
            return std::nullopt;
        }
        return Vec2{float(w), float(h)};
    }
    std::string text(reinterpret_cast<const char*>(head.data()), got);
    // The bytes already read go in front, so the text is complete. A file shorter than 24 bytes
    // has nothing left to append.
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (text.find("<svg") == std::string::npos) {
        error = "neither a PNG nor an SVG";
        return std::nullopt;
    }
    if (auto size = SvgDeclaredSize(text)) return size;
    // The view box counts only when no size is declared.
    if (auto size = SvgViewBoxSize(text)) return size;
    error = "an SVG that declares no size";
    return std::nullopt;
}

}  // namespace vn
