/*
 * Replaces a file so that a reader finds either the old content or the new, not a part of it. The
 * bytes go to a temporary file next to the target, are synced, and are then renamed over it;
 * syncing the folder comes last.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vn {

namespace {

std::string Failure(const char* step, const std::filesystem::path& path, int err) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than offered: if 4 of 10 are accepted, the loop goes on
        // with the remaining 6.
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The rename is only durable once the folder entry itself reaches the disk.
bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = Failure("open folder", folder, errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) *error = Failure("fsync folder", folder, errno);
    if (::close(fd) != 0 && ok) {
        *error = Failure("close folder", folder, errno);
        ok = false;
    }
    return ok;
}

bool WriteAndRename(const std::filesystem::path& path, const std::filesystem::path& temp,
                    std::string_view bytes, std::string* error) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = Failure("create", temp, errno);
        return false;
    }
    bool written = WriteAll(fd, bytes);
    // The message is built before close, which could overwrite errno.
    if (!written) *error = Failure("write", temp, errno);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (written && ::fsync(fd) != 0) {
        *error = Failure("fsync", temp, errno);
        written = false;
    }
    // The descriptor is closed in either case, but a close error is reported only if no earlier
    // step failed.
    if (::close(fd) != 0 && written) {
        *error = Failure("close", temp, errno);
        written = false;
    }
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        *error = Failure("rename over", path, errno);
        written = false;
    }
    if (!written) ::unlink(temp.c_str());
    return written;
}

}  // namespace

std::filesystem::path AtomicTempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends to the whole name, so save.dat becomes save.dat.tmp. Staying in the same folder
    // keeps the rename within one file system.
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path, which could be neither created nor opened.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        *error = "create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    if (!WriteAndRename(path, AtomicTempPath(path), bytes, error)) return false;
    // If this fails the result is false although the new content is already in place.
    return SyncFolder(folder, error);
}

}  // namespace vn
