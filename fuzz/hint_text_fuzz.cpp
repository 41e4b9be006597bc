/*
 * Parses each input as stage 1's hint text and asks for "hint"; the result is dropped, so only a
 * crash or sanitizer report counts.
 */
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/hint/HintTextDL.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vn::HintTextDL hints;
    hints.splittags = {"#"};  // the stages' separator
    hints.stageid = 1;
    hints.Parse("hint01.txt", std::string(vn::fuzz::Text(data, size)));
    hints.GetData("hint");
    return 0;
}
