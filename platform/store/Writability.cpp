/*
 * Tests a path in turn for missing write bits, a read-only volume and a refusal by access(), and
 * returns the first obstacle found as text.
 */
#include "platform/store/Writability.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vn {

std::optional<std::string> WhyNotWritable(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return std::nullopt;
    constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Mode 0444 has none of the three bits; a single set bit, even for others, passes on to the
    // next checks.
    if ((status.permissions() & kAnyWrite) == fs::perms::none) return "read-only";
    struct statvfs volume {};
    if (::statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY))
        return "on a read-only file system";
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace vn
