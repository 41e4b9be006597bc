#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace vn {

// The files of a data folder as they were at one moment, put back in place later: a trial run in a
// forked copy of the game writes the same database and settings files as the copy it came from, so
// those files are restored before the next trial starts. Files are rewritten in place (same inode)
// because the waiting copy keeps its database open; the logs folder is left alone.
class DataFolderSnapshot {
  public:
    explicit DataFolderSnapshot(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Take();
    // False (with a log line) when a file could not be put back.
    bool Restore() const;

  private:
    std::filesystem::path folder_;
    std::map<std::filesystem::path, std::string> files_;  // relative path -> contents
};

}  // namespace vn
