#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// `relative` joined under `root`, or none (logged) when it could leave it: absolute paths, any ".."
// part, empty names and NUL bytes are refused. Purely lexical: the packaged folder has no links out.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative);

// A whole file, or none with one log line naming it (missing, a folder, unreadable).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);
// The same as text, without a leading UTF-8 byte order mark (spreadsheet exports add one).
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace vn
