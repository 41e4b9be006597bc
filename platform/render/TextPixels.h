#pragma once
#include <cstdint>
#include <vector>

namespace vn {

// A picture in our own memory: rows top to bottom, four bytes a pixel in R, G, B, A order. Text is
// made into one of these whether or not anything draws, and a drawing backend uploads it.
struct TextPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace vn
