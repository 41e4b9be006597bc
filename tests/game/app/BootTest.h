#pragma once
// A real engine with the game's content and a fresh data folder, plus what the boot tests share:
// frames until a condition (bounded by real time, since downloads take real time), the build
// settings of one test, and row counts read back with the sqlite3 command.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/BuildConfig.h"
#include "game/data/DbManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Data lines of a built-in sheet: every line after the header.
inline int SheetDataLines(const std::string& sheet, const std::filesystem::path& content = VN_CONTENT_DIR) {
    std::istringstream in(ReadWholeFile(content / "bundles/myresources" / (sheet + ".csv")));
    int lines = 0;
    for (std::string line; std::getline(in, line);) lines += !line.empty() && line != "\r";
    return lines - 1;
}

// Runs the sqlite3 command on the file; its trimmed output, or "error" when it failed.
inline std::string Sqlite(const std::filesystem::path& db, const std::string& sql) {
    const std::string command = "sqlite3 -batch '" + db.string() + "' \"" + sql + "\" 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "error";
    std::string out;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    if (::pclose(pipe) != 0) return "error: " + out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

inline int SqliteCount(const std::filesystem::path& db, const std::string& table) {
    const std::string out = Sqlite(db, "SELECT COUNT(*) FROM " + table + ";");
    try {
        return std::stoi(out);
    } catch (...) {
        ADD_FAILURE() << "sqlite3 on " << table << ": " << out;
        return -1;
    }
}

class BootFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        log_id_ = Log::AddListener([this](Log::Level level, std::string_view line) {
            lines_.emplace_back(line);
            if (level >= Log::Level::Warn && !line.starts_with("net:") && !line.starts_with("devserver:"))
                problems_.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(log_id_);
        BuildConfig::SetCommandLine({});
        EngineFixture::TearDown();
    }

    void Configure(std::vector<std::string> sets) { BuildConfig::SetCommandLine(std::move(sets)); }

    // Frames until `done`, or false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine().Frame();
        }
        return true;
    }

    std::string ActiveScene() {
        Scene* scene = engine().Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }

    bool Boot(double seconds = 30) {
        if (!engine().Scenes().LoadScene("Boot")) return false;
        return RunUntil([&] { return ActiveScene() == "ServerCheck"; }, seconds);
    }

    std::filesystem::path DbPath() { return DbManager::DatabasePath(); }

    int Logged(std::string_view line) const {
        int n = 0;
        for (const auto& l : lines_) n += l == line;
        return n;
    }

    std::vector<std::string> lines_;
    std::vector<std::string>
        problems_;  // warnings and errors of the game (not of the net layer or the devserver)

  private:
    int log_id_ = 0;
};

}  // namespace vn::test
