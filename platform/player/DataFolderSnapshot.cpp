#include "platform/player/DataFolderSnapshot.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"

namespace vn {

namespace fs = std::filesystem;

namespace {

bool IsLog(const fs::path& relative) {
    return !relative.empty() && *relative.begin() == "logs";
}

bool ReadWhole(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

template <class Visit>
void EachFile(const fs::path& folder, Visit visit) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Lexically: the walk names every file below the folder as it was given, and resolving links
        // for each file of each trial costs a system call per folder on the way.
        const fs::path relative = it->path().lexically_relative(folder);
        if (!relative.empty() && !IsLog(relative)) visit(relative);
    }
}

}  // namespace

void DataFolderSnapshot::Take() {
    files_.clear();
    EachFile(folder_, [&](const fs::path& relative) {
        std::string contents;
        if (ReadWhole(folder_ / relative, contents)) files_[relative] = std::move(contents);
    });
}

bool DataFolderSnapshot::Restore() const {
    bool ok = true;
    std::vector<fs::path> extra;
    EachFile(folder_, [&](const fs::path& relative) {
        if (!files_.count(relative)) extra.push_back(relative);
    });
    std::error_code ec;
    for (const fs::path& relative : extra) fs::remove(folder_ / relative, ec);
    for (const auto& [relative, contents] : files_) {
        std::string now;
        if (ReadWhole(folder_ / relative, now) && now == contents) continue;
        // In place: truncating keeps the inode the waiting process has open.
        std::ofstream out(folder_ / relative, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), std::streamsize(contents.size()));
        if (!out) {
            Log::Error("explore: cannot restore " + (folder_ / relative).string());
            ok = false;
        }
    }
    return ok;
}

}  // namespace vn
