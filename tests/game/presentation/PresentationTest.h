#pragma once
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

// An engine with a scene made in code and the info lines logged since the start of the test.
class PresentationTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = engine().Scenes().CreateScene("PresentationTest");
        listener_ =
            Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        EngineFixture::TearDown();
    }

    GameObject* Root(const std::string& name) { return scene_->AddRoot(std::make_unique<GameObject>(name)); }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void ClearLog() { lines_.clear(); }

    Scene* scene_ = nullptr;
    std::vector<std::string> lines_;

  private:
    int listener_ = 0;
};

}  // namespace vn::test
