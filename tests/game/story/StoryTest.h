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
#include "tests/support/SceneFixture.h"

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

class StoryTest : public SceneFixture {
  protected:
    StoryTest() : SceneFixture("StoryTest") {}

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

    Label* label_ = nullptr;
};

}  // namespace vn::test
