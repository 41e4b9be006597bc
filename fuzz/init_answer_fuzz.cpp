/*
 * Runs each input through InitData's JSON reader, where only a crash or sanitizer report counts.
 */
#include "fuzz/FuzzInput.h"
#include "game/telemetry/InitData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vn::InitData::FromJson(vn::fuzz::Text(data, size));
    return 0;
}
