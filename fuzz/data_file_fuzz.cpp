/*
 * Loads each input into the static mapinfo, traps if GetData disagrees with a stored entry, then
 * clears the map so inputs stay independent.
 */
#include "fuzz/FuzzInput.h"
#include "game/data/DataFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vn::DataFile::LoadText(vn::fuzz::Text(data, size));
    for (const auto& [key, value] : vn::DataFile::mapinfo)
        if (vn::DataFile::GetData(key) != value) __builtin_trap();
    vn::DataFile::mapinfo.clear();
    return 0;
}
