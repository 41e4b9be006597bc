// Rasterises the game's SVG icon into the PNG sizes a desktop's icon theme wants, with the game's own
// picture reader, so the package needs no image tool at build time.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/ImageFile.h"
#include "platform/render/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconraster ICON.svg SIZE OUT.png\n");
        return 2;
    }
    int size = 0;
    const char* size_text = argv[2];
    auto [end, error] = std::from_chars(size_text, size_text + std::strlen(size_text), size);
    if (error != std::errc() || *end != '\0' || size <= 0 || size > 1024) {
        std::fprintf(stderr, "iconraster: bad size %s\n", size_text);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "iconraster: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream svg;
    svg << in.rdbuf();
    std::string why;
    vn::SurfacePtr pixels = vn::RasteriseSvg(svg.str(), size, why);
    if (!pixels) {
        std::fprintf(stderr, "iconraster: %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    return vn::SavePng(pixels.get(), argv[3]) ? 0 : 1;
}
