#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace vn {

// Why the file or folder at `path` cannot take writes, or none when it can (or does not exist).
// Read from the permission bits and the file system's read-only flag as well as asked of the
// system, so a file the player made read-only counts as such even for a process running as root,
// which the system would let write anyway.
std::optional<std::string> WhyNotWritable(const std::filesystem::path& path);

}  // namespace vn
