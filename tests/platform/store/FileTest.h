#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

// Shared by the store, db and resources tests: a scratch folder of real files and a watch on the log.
namespace vn::test {

namespace fs = std::filesystem;

// A fresh folder under the system temp dir, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("vn-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path operator/(const fs::path& relative) const { return path_ / relative; }

  private:
    fs::path path_;
};

// Collects warnings and errors so a test can take the ones it expects.
class LogCapture {
  public:
    LogCapture()
        : id_(Log::AddListener([this](Log::Level level, std::string_view line) {
              if (level >= Log::Level::Warn) problems_.emplace_back(line);
          })) {}
    ~LogCapture() { Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Take() { return std::exchange(problems_, {}); }

  private:
    std::vector<std::string> problems_;
    int id_;
};

inline void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

inline std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A warning or error the test did not take fails it: bad input must be expected to be tolerated.
class FileTest : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_THAT(log.Take(), ::testing::IsEmpty()) << "unexpected log lines"; }

    ScratchFolder scratch;
    LogCapture log;
};

}  // namespace vn::test
