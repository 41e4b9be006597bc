#include "fuzz/FuzzInput.h"
#include "game/app/CSVReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vn::fuzz::Text(data, size);
    std::size_t kept = 0;
    for (const auto& row : vn::CSVReader().ParseCSV(text))
        for (const std::string& field : row) kept += field.size();
    // Quotes and separators only ever go: a field never holds more than the text did.
    if (kept > size) __builtin_trap();
    return 0;
}
