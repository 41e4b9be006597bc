#pragma once

namespace vn {

// Where a call was written, taken as a default argument (`CallSite where = CallSite::Here()`). It
// does the work of std::source_location, which clang 14 cannot build with the GCC 12 library.
struct CallSite {
    const char* file = "";
    int line = 0;

    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

}  // namespace vn
