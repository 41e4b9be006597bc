#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/store/SettingsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

// Whatever a file holds, what the store would write back reads as the same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    const auto values = vn::SettingsStore::ParseText(vn::fuzz::Text(data, size), &reason);
    if (!values) {
        if (reason.empty()) __builtin_trap();
        return 0;
    }
    const auto again = vn::SettingsStore::ParseText(vn::SettingsStore::FormatText(*values), &reason);
    if (!again || *again != *values) __builtin_trap();
    return 0;
}
