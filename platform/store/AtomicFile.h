#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace vn {

// Replaces `path` with `bytes` so that a reader (or the next launch after a crash) sees either the
// old file or the whole new one: write "<path>.tmp" in the same folder, fsync, rename over, fsync
// the folder. Creates the folder if needed. On failure the temporary file is removed, the old file
// is untouched, and `error` (when given) says which step failed and why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// Where WriteFileAtomically stages its bytes; fixed, so a leftover from a crash is simply overwritten.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

}  // namespace vn
