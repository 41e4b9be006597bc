#pragma once
// A real engine for tests: the packaged content, a fresh data folder of its own, the offscreen
// renderer, silent audio, a fixed 1/60 s step and a fixed seed. Content errors in scene files are
// fatal unless a test says it expects them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/RegisterGame.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RegisterPlatform.h"
#include "platform/player/Player.h"

namespace vn::test {

inline std::filesystem::path FreshTempDir(const std::string& tag) {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("vn_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void RegisterEverything() {
    static bool done = false;
    if (done) return;
    RegisterPlatformComponents();
    RegisterGameComponents();
    done = true;
}

// The engine every test starts: packaged content, offscreen drawing, no audio device, seed 1.
inline EngineOptions TestEngineOptions(const std::filesystem::path& data_dir) {
    EngineOptions o;
    o.content_dir = VN_CONTENT_DIR;
    o.data_dir = data_dir.string();
    o.video = VideoMode::Offscreen;
    o.audio = false;
    o.seed = 1;
    return o;
}

class EngineFixture : public ::testing::Test {
  protected:
    // Tests that need other options override this before SetUp runs.
    virtual EngineOptions Options() { return TestEngineOptions(data_dir_); }

    void SetUp() override {
        RegisterEverything();
        data_dir_ = FreshTempDir("engine");
        engine_ = std::make_unique<Engine>(Options());
        ASSERT_TRUE(engine_->Init());
        PlayerOptions po;
        po.screenshot_dir = data_dir_.string();
        player_ = std::make_unique<Player>(*engine_, po);
        log_id_ = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error && !expect_errors_) errors_.emplace_back(line);
        });
    }

    void TearDown() override {
        Log::RemoveListener(log_id_);
        player_.reset();
        engine_.reset();
        std::filesystem::remove_all(data_dir_);
        for (const auto& e : errors_) ADD_FAILURE() << "unexpected error line: " << e;
    }

    // Plays script text; fails the test with the player's message.
    void Play(const std::string& script_text) {
        std::string error;
        auto script = ParseScript(script_text, error);
        ASSERT_TRUE(script) << error;
        const PlayResult r = player_->Run(*script);
        ASSERT_TRUE(r.ok) << r.message;
    }

    void ExpectErrors() { expect_errors_ = true; }

    // How often the effect started since the test began (the audio keeps the latest starts).
    int Played(const std::string& effect) {
        int n = 0;
        for (const std::string& entry : engine().Audio().RecentlyPlayed()) n += entry == "se/" + effect;
        return n;
    }

    Engine& engine() { return *engine_; }
    Player& player() { return *player_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

  private:
    std::filesystem::path data_dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Player> player_;
    int log_id_ = 0;
    bool expect_errors_ = false;
    std::vector<std::string> errors_;
};

}  // namespace vn::test
