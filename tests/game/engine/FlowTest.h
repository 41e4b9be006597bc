#pragma once
// The scenes around the stages played the way a player plays them: the packaged content, with small
// scenes that only mark where a move arrived standing in for the prologue and stages not built yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/engine/BtnManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/player/Player.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/BuildList.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

class FlowTest : public EngineFixture {
  protected:
    EngineOptions Options() override {
        namespace fs = std::filesystem;
        EngineOptions o = EngineFixture::Options();
        content_ = FreshTempDir("flow_content");
        const fs::path packaged = VN_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), content_ / entry.path().filename());
        fs::create_directories(content_ / "scenes");
        for (const auto& entry : fs::directory_iterator(packaged / "scenes"))
            fs::create_symlink(entry.path(), content_ / "scenes" / entry.path().filename());
        WriteBuildList(content_);
        std::vector<std::string> marks = {"Opening"};
        for (int n = 1; n <= 8; ++n) marks.push_back("Stage0" + std::to_string(n));
        for (const std::string& name : marks) {
            const fs::path file = content_ / "scenes" / (name + ".json");
            if (fs::exists(file)) continue;
            std::ofstream(file) << R"({"objects": [{"name": "Arrived)" << name << R"("}]})";
        }
        o.content_dir = content_.string();
        return o;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        log_id_ = Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }

    void TearDown() override {
        Log::RemoveListener(log_id_);
        EngineFixture::TearDown();
        std::filesystem::remove_all(content_);
    }

    SettingsStore& Store() { return *SettingsStore::Current(); }


    GameObject* Find(const std::string& name) { return engine().Scenes().FindObject(name); }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }

    // Presses and releases at a screen point in one frame, whatever is there now.
    void TapAt(Vec2 point) {
        Input& input = engine().GetInput();
        input.PointerDown(point);
        input.PointerUp(point);
        engine().Frame();
    }
    Vec2 PointOf(const std::string& name) {
        Vec2 point;
        GameObject* object = Find(name);
        EXPECT_TRUE(object && Player::ScreenPointOf(*object, point)) << name;
        return point;
    }


    int Logged(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(part) != std::string::npos;
        return n;
    }

    // The build list of the test's content without these scenes (their files stay).
    void LeaveOutOfTheBuild(const std::set<std::string>& scenes) { WriteBuildList(content_, scenes); }

  private:
    std::filesystem::path content_;
    int log_id_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace vn::test
