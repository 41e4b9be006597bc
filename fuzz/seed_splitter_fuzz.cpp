/*
 * Feeds arbitrary bytes through the line splitter, the field splitter and the quote stripper, and
 * traps when a line still holds a CR or LF or a field still holds a comma.
 */
#include "fuzz/FuzzInput.h"
#include "game/app/SeedSplitter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::string_view line : vn::SeedSplitter::Lines(vn::fuzz::Text(data, size))) {
        if (line.find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
        for (const std::string& field : vn::SeedSplitter::Fields(line)) {
            if (field.find(',') != std::string::npos) __builtin_trap();
            vn::SeedSplitter::StripQuotes(field);
        }
    }
    return 0;
}
