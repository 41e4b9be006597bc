/*
 * Checks that a picture's size can be read from its file without decoding it, and that it matches
 * the size the renderer decodes to. The parameterised cases write small made-up files to the
 * scratch directory and expect either a size or no size together with an error message. A last
 * test compares the answers for real test pictures with SoftwareRenderer's texture sizes.
 */
#include <gtest/gtest.h>

#include "platform/render/PictureSize.h"
#include "platform/render/SoftwareRenderer.h"
#include "tests/platform/render/RenderTest.h"

namespace vn::test {
namespace {

struct PictureCase {
    const char* name;
    std::string bytes;         // the file; empty for none at all
    std::optional<Vec2> size;  // nullopt: not a picture we can lay out
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

// The signature and an IHDR chunk of the given size: all a layout reads of a PNG.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal begins with zero bytes, where a plain C string would
    // end. It holds the chunk's data length, 13, and its type.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // Most significant byte first, as PNG stores numbers: 640 becomes 00 00 02 80.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
    // With the two sizes these five bytes make up the 13. No checksum or pixel data follows, so a
    // reader that decoded the file would fail.
    return png + std::string("\x08\x06\0\0\0", 5);
}

class PictureSizeTest : public FileTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureSizeTest, ReadsTheSizeWithoutDecoding) {
    const fs::path file = scratch / "picture";
    // With no bytes nothing is written, so the path names a file that does not exist.
    if (!GetParam().bytes.empty()) WriteFile(file, GetParam().bytes);
    std::string error;
    const std::optional<Vec2> size = PictureSize(file.string(), error);
    if (!GetParam().size) {
        EXPECT_FALSE(size);
        // A refusal has to say why, not just return nothing.
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(size) << error;
    EXPECT_EQ(*size, *GetParam().size);
}

// A view box of 32.5 rounds up to 33. Cutting the PNG at 20 bytes keeps the 8 of the signature,
// the 8 of the chunk's start and the 4 of the width, but loses the height. A PNG with one side 0
// is refused like a file that is no picture.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureSizeTest,
    ::testing::Values(
        PictureCase{"Png", PngHeader(640, 96), Vec2{640, 96}},
        PictureCase{"SvgInWholePixels", R"(<?xml version="1.0"?><svg width="120px" height="60"/>)",
                    Vec2{120, 60}},
        PictureCase{"SvgByItsViewBox", R"(<svg viewBox="0, 0, 32.5 20" xmlns="http://www.w3.org/2000/svg"/>)",
                    Vec2{33, 20}},
        PictureCase{"PngCutInItsHeader", PngHeader(640, 96).substr(0, 20), std::nullopt},
        PictureCase{"PngOfNoSize", PngHeader(0, 96), std::nullopt},
        PictureCase{"SvgOfNoSize", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", std::nullopt},
        PictureCase{"Text", "this is not a picture\n", std::nullopt},
        PictureCase{"Missing", "", std::nullopt}),
    [](const ::testing::TestParamInfo<PictureCase>& c) { return std::string(c.param.name); });

// A picture is laid out at the size the drawing decodes it to.
TEST(PictureSizeAndDecoding, AgreeOnTheTestPictures) {
    SoftwareRenderer decoder;
    for (const char* name : {"quadrants.png", "halves.svg", "dot.svg"}) {
        std::string error;
        const auto size = PictureSize(DataFile(name), error);
        ASSERT_TRUE(size) << name << ": " << error;
        // Must match exactly: a layout made from the file's size would otherwise not fit the
        // picture drawn into it.
        EXPECT_EQ(*size, decoder.TextureSize(decoder.LoadTexture(DataFile(name)))) << name;
    }
}

}  // namespace
}  // namespace vn::test
