// An SVG's size read from its root element without rasterising it: the size SDL_image lays it out
// at, or nothing when the file's size is not written plainly enough to be sure.
#include "platform/render/ImageFile.h"
#include "platform/render/SdlContext.h"
#include "platform/render/SvgSize.h"
#include "tests/platform/render/RenderTest.h"

namespace vn::test {
namespace {

// The attributes go in unescaped, so a case can break the markup on purpose. The tag inside the
// comment comes first to catch a search that takes the first one it meets.
std::string Svg(const std::string& root_attributes) {
    return "<?xml version=\"1.0\"?>\n<!-- a <svg> in a comment is not the root -->\n<svg " + root_attributes +
           " xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
           "fill=\"#f00\"/></svg>\n";
}

// An empty `declared` means the size must be refused, not that any size will do.
struct SizeCase {
    const char* root;
    std::optional<Vec2> declared;
};

class SvgDeclaredSizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgDeclaredSizeTable, GivesTheSizeSdlImageLaysTheFileOutAtOrNothing) {
    const std::string svg = Svg(GetParam().root);
    const std::optional<Vec2> declared = SvgDeclaredSize(svg);
    EXPECT_EQ(declared, GetParam().declared);
    // Refused files end here; only a declared size is held against what SDL_image makes of the
    // same bytes.
    if (!declared) return;
    SdlContext image(SdlContext::Part::Image);
    // The stream reads the string's own bytes, so svg has to outlive the load. The 1 passed to
    // IMG_Load_RW makes it close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SurfacePtr pixels{IMG_Load_RW(rw, 1)};
    ASSERT_TRUE(pixels) << IMG_GetError();
    EXPECT_EQ(*declared, (Vec2{float(pixels->w), float(pixels->h)}));
}

// Whole pixel counts pass, with or without px and in either order, and data-width or stroke-width
// must not be taken for width. In the last row the open quote runs on to the one after xmlns=, so
// the height reads as 10 followed by that text, which is no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgDeclaredSizeTable,
    ::testing::Values(SizeCase{"width=\"720\" height=\"640\" viewBox=\"0 0 720 640\"", Vec2{720, 640}},
                      SizeCase{"viewBox='0 0 10 10' height = '30px' width='20px'", Vec2{20, 30}},
                      SizeCase{"data-width=\"5\" width=\"12\" stroke-width=\"3\" height=\"8\"", Vec2{12, 8}},
                      SizeCase{"width=\"12.5\" height=\"8\"", std::nullopt},
                      SizeCase{"width=\"2cm\" height=\"1cm\"", std::nullopt},
                      SizeCase{"width=\"100%\" height=\"100%\" viewBox=\"0 0 10 10\"", std::nullopt},
                      SizeCase{"viewBox=\"0 0 10 10\"", std::nullopt},
                      SizeCase{"width=\"0\" height=\"10\"", std::nullopt},
                      SizeCase{"width=\"10\" height=\"10", std::nullopt}));

// A longer tag name, no text at all, and a root tag that is never closed.
TEST(SvgDeclaredSize, NoRootElementGivesNothing) {
    EXPECT_EQ(SvgDeclaredSize("<svgx width=\"1\" height=\"1\"/>"), std::nullopt);
    EXPECT_EQ(SvgDeclaredSize(""), std::nullopt);
    EXPECT_EQ(SvgDeclaredSize("<svg width=\"1\" height=\"1\""), std::nullopt);
}

class LoadPictureTest : public FileTest {};

TEST_F(LoadPictureTest, ADeclaredSvgKeepsItsSourceAndSizeWithoutPixelsAndOthersAreDecoded) {
    SdlContext image(SdlContext::Part::Image);
    std::string error;
    const ImageFile svg = LoadPicture(DataFile("halves.svg"), error);
    EXPECT_FALSE(svg.pixels);
    ASSERT_TRUE(svg.svg) << error;
    // The size found without decoding has to agree with the one a full load finds.
    EXPECT_EQ(svg.size, LoadImageFile(DataFile("halves.svg"), error).size);

    const fs::path undeclared = scratch / "undeclared.svg";
    // A viewBox alone declares no size, so the file is decoded to learn it and both pixels and svg
    // are set.
    WriteFile(undeclared, Svg("viewBox=\"0 0 16 8\""));
    const ImageFile decoded = LoadPicture(undeclared.string(), error);
    ASSERT_TRUE(decoded.pixels) << error;
    EXPECT_TRUE(decoded.svg);
    EXPECT_EQ(decoded.size, (Vec2{16, 8}));

    EXPECT_TRUE(LoadPicture(DataFile("quadrants.png"), error).pixels);
    // Cleared so that the later check can only pass on a message from this load.
    error.clear();
    EXPECT_FALSE(LoadPicture(DataFile("corrupt.png"), error).pixels);
    EXPECT_FALSE(error.empty());
    error.clear();
    const ImageFile missing = LoadPicture((scratch / "missing.svg").string(), error);
    EXPECT_FALSE(missing.pixels || missing.svg);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vn::test
