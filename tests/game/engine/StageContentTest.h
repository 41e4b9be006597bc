#pragma once
// A stage scene played the way a player plays it. The packaged test stage is linked under stage names
// ("Stage03", "Stage08") into a content folder of the test's own, next to small scenes that only mark
// where a scene move arrived and the stage's hint texts; everything else is the packaged content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/BuildConfig.h"
#include "game/data/DbManager.h"
#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/ads/AdSdk.h"
#include "game/app/BuildConfig.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameManager.h"
#include "game/engine/ItemManager.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/db/Database.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/player/Player.h"
#include "tests/support/BuildList.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

namespace stage {

namespace fs = std::filesystem;

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void BuildContent(const fs::path& root) {
    const fs::path packaged = VN_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(packaged)) {
        const std::string name = entry.path().filename().string();
        if (name == "scenes" || name == "hint") continue;
        fs::create_directory_symlink(entry.path(), root / name);
    }
    fs::create_directories(root / "scenes");
    for (const char* alias : {"TestStage", "Stage03", "Stage08"})
        fs::create_symlink(packaged / "scenes" / "TestStage.json",
                           root / "scenes" / (std::string(alias) + ".json"));
    for (const char* target : {"Stage04", "Result", "Opening", "Title", "Select"})
        WriteText(root / "scenes" / (std::string(target) + ".json"),
                  std::string(R"({"objects": [{"name": "Arrived)") + target + R"("}]})");
    // "＝" is the full-width equals sign the hint files use.
    WriteText(root / "hint" / "hint01.txt", "hint_03＝鞄を調べてみよう。＝#hint_08＝ベルを鳴らそう。＝#");
    WriteText(root / "hint" / "answer.txt", "answer_03＝鞄の鍵で0x0A改札を開ける。＝#");
    WriteText(root / "hint" / "hint02.txt", "//まだ書いていない#");
    WriteBuildList(root);
}

}  // namespace stage

class StageContentTest : public EngineFixture {
  protected:
    EngineOptions Options() override {
        EngineOptions o = EngineFixture::Options();
        content_ = FreshTempDir("stage_content");
        stage::BuildContent(content_);
        o.content_dir = content_.string();
        return o;
    }

    void SetUp() override {
        // The hint sheet is the packaged one: a test reaches for no spreadsheet.
        BuildConfig::SetCommandLine({"HintLoadType=Local"});
        EngineFixture::SetUp();
        log_id_ = Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
        CreateDatabase();
    }

    void TearDown() override {
        Log::RemoveListener(log_id_);
        EngineFixture::TearDown();
        BuildConfig::SetCommandLine({});
        std::filesystem::remove_all(content_);
    }

    // The tables a stage writes its progress into, with the one row stage 3 records.
    void CreateDatabase() {
        Database db = Database::Open(DbManager::DatabasePath());
        ASSERT_TRUE(db.IsValid());
        ASSERT_TRUE(db.CreateTable(ObjectDataSource::Description()).ok);
        ASSERT_TRUE(db.CreateTable(ProgressDataSource::Description()).ok);
        ObjectDataSource row;
        row.id = 1;
        row.name = "St03_Move";
        ASSERT_TRUE(db.Insert(ObjectDataSource::Description(), row).ok);
    }

    // Loads the scene and lets its start sequence (set-up, hint texts, uncovering, toolbar) finish.
    // Build settings for the simulated ad network ("AD_INTERSTITIAL_FILL=0"), before the stage starts.
    void AdSettings(std::vector<std::string> sets) { BuildConfig::SetCommandLine(std::move(sets)); }

    void StartStage(const std::string& scene) {
        Play("start " + scene + "\nwait 2");
        ASSERT_NE(Game(), nullptr);
    }

    GameManager* Game() { return engine().Scenes().FindObjectOfType<GameManager>(); }
    UpscreenManager& Ups() { return *Game()->up_screen; }
    ItemManager& Items() { return *Game()->item; }
    BtnManager& Buttons() { return *Game()->btn; }
    UIManager& Ui() { return *Game()->ui; }

    // A press and release within one frame, at the centre of the object's collider.
    void QuickTap(const std::string& name) {
        GameObject* object = engine().Scenes().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        Vec2 point;
        ASSERT_TRUE(Player::ScreenPointOf(*object, point)) << name;
        Input& input = engine().GetInput();
        input.PointerDown(point);
        input.PointerUp(point);
        engine().Frame();
    }

    int Logged(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(part) != std::string::npos;
        return n;
    }
    void ForgetLog() { lines_.clear(); }

    bool Shown(const std::string& name) { return engine().Scenes().FindObject(name) != nullptr; }

  private:
    std::filesystem::path content_;
    int log_id_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace vn::test
