/*
 * Once the engine fixture has started its engine, a scene is created for the test to fill with
 * roots and prefabs, and a second log listener collects lines of every level for text searches.
 */
#pragma once
// A real engine (EngineFixture) with a scene made in code and every log line since the test began.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

class SceneFixture : public EngineFixture {
  protected:
    explicit SceneFixture(std::string scene_name) : scene_name_(std::move(scene_name)) {}

    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = engine().Scenes().CreateScene(scene_name_);
        // Added after the engine has started, so lines_ holds nothing from its start-up.
        listener_ =
            Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        // The listener writes to this fixture, so it goes first; lines logged while the engine
        // shuts down are not collected.
        Log::RemoveListener(listener_);
        EngineFixture::TearDown();
    }

    GameObject* Root(const std::string& name) { return scene_->AddRoot(std::make_unique<GameObject>(name)); }
    GameObject* Prefab(const std::string& name) {
        // A null result is recorded as a failure but still returned, so the test goes on.
        GameObject* o = engine().Scenes().InstantiatePrefab(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void ClearLog() { lines_.clear(); }

    Scene* scene_ = nullptr;
    std::vector<std::string> lines_;

  private:
    std::string scene_name_;
    int listener_ = 0;
};

}  // namespace vn::test
