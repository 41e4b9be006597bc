/*
 * Checks relative names before they are joined to a root, and reads whole files into memory.
 * ResolveInside works on the text of the path and does not touch the disk; the two public readers
 * share ReadWholeFile, which reports failures, and differ in the type they return and in how they
 * treat a byte order mark.
 */
#include "platform/resources/ResourcePath.h"

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace vn {

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative) {
    std::filesystem::path path(relative);
    bool safe = !relative.empty() && relative.find('\0') == std::string_view::npos && !path.has_root_path();
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it would
    // end up inside.
    for (const auto& part : path)
        if (part == "..") safe = false;
    if (!safe) {
        Log::Error("resources: refused \"" + std::string(relative) + "\": not a path inside " +
                   root.string());
        return std::nullopt;
    }
    // An absolute right-hand side would replace `root` here, hence the has_root_path test above.
    return root / path;
}

namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warn("resources: missing " + path.string() + (ec ? " (" + ec.message() + ")" : ""));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, size_t(in.gcount()));
    // The last, short read sets both eof and fail, so fail alone is no error. A file that did not
    // open never reaches eof and ends here; an empty one does and gives an empty string.
    if (in.bad() || !in.eof()) {
        Log::Error("resources: cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    auto text = ReadWholeFile(path);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace vn
