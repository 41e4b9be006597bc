#pragma once
// An engine with a scene made in code, the packaged panel prefabs to put into it, and a way to build
// text events in a test without a file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/story/TextEvent.h"
#include "game/story/UI_Text.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

inline TextParameter Line(SelectCharacter character, std::string text, std::vector<TextTag> tags = {},
                          SelectSituation situation = SelectSituation::None) {
    TextParameter p;
    p.character = character;
    p.situation = situation;
    p.text = std::move(text);
    p.tags = std::move(tags);
    return p;
}

inline TextParameter EndLine() {
    return Line(SelectCharacter::End, "");
}

inline TextEvent Event(std::string name, std::vector<TextParameter> lines, bool text_log = true) {
    TextEvent e;
    e.event_name = std::move(name);
    e.text_log = text_log;
    e.parameters = std::move(lines);
    return e;
}

class StoryTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = engine().Scenes().CreateScene("StoryTest");
        listener_ =
            Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        EngineFixture::TearDown();
    }

    GameObject* Root(const std::string& name) { return scene_->AddRoot(std::make_unique<GameObject>(name)); }
    GameObject* Prefab(const std::string& name) {
        GameObject* o = engine().Scenes().InstantiatePrefab(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A text frame of its own: a label and the typing component over it.
    UI_Text* TypingText() {
        GameObject* o = Root("Text");
        label_ = o->AddComponent<Label>();
        auto* text = o->AddComponent<UI_Text>();
        text->text_labels = label_;
        return text;
    }

    // The label after every frame until `done` holds (at most `limit` frames), changes only.
    std::vector<std::string> Watch(const std::function<bool()>& done, int limit = 600) {
        std::vector<std::string> seen;
        for (int i = 0; i < limit && !done(); ++i) {
            player().Frames(1);
            if (seen.empty() || seen.back() != label_->text) seen.push_back(label_->text);
        }
        return seen;
    }

    Scene* scene_ = nullptr;
    Label* label_ = nullptr;
    std::vector<std::string> lines_;

  private:
    int listener_ = 0;
};

}  // namespace vn::test
