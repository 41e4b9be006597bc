/*
 * Taps and types into toggles and a text field, and records each change they report. The toggle
 * fixture puts its toggles under one row object and logs changes as a name with "+" or "-". The
 * field fixture wires an InputField to a label and a placeholder, then sends text and keys one
 * frame at a time. In both, the order of the recorded changes is checked as well as the final
 * state.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace vn::test {
namespace {

class UiToggleTest : public UiTest {
  protected:
    Toggle* MakeToggle(const std::string& name, Vec3 at, int group) {
        // All toggles share row_ as their parent, so it has to exist before the first one is made.
        GameObject* o = Make(name, at, row_);
        o->AddComponent<Sprite>()->size = {50, 50};
        Toggle* t = o->AddComponent<Toggle>();
        t->group = group;
        t->checkmark = Make(name + "Mark", {0, 0, 0}, o);
        // The listener reads the value when it is called, so the log shows the state the toggle
        // had already taken on.
        t->on_change.AddListener(
            [this, t] { changes.push_back(t->Owner()->Name() + (t->value ? "+" : "-")); });
        return t;
    }
    void SetUp() override {
        UiTest::SetUp();
        row_ = Make("Row");
    }
    void TapAt(Vec2 at) { Tap(at, at); }

    GameObject* row_ = nullptr;
    std::vector<std::string> changes;
};

TEST_F(UiToggleTest, ACheckBoxFlipsOnEveryTapAndShowsItsMark) {
    Toggle* box = MakeToggle("A", {100, 100, 0}, 0);
    Frame();
    EXPECT_FALSE(box->checkmark->ActiveSelf());
    TapAt({100, 100});
    EXPECT_TRUE(box->value);
    EXPECT_TRUE(box->checkmark->ActiveSelf());
    TapAt({100, 100});
    EXPECT_FALSE(box->value);
    EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-"}));
}

TEST_F(UiToggleTest, RadioButtonsOfAGroupAreExclusiveAndOneStaysOn) {
    MakeToggle("A", {100, 100, 0}, 1);
    Toggle* b = MakeToggle("B", {200, 100, 0}, 1);
    Toggle* free = MakeToggle("C", {300, 100, 0}, 0);
    Frame();
    TapAt({300, 100});
    TapAt({100, 100});
    TapAt({200, 100});
    // A second tap on the radio button that is on must neither switch it off nor report a change,
    // so the log has one "B+" and no "B-".
    TapAt({200, 100});
    EXPECT_TRUE(b->value);
    EXPECT_TRUE(free->value) << "a check box is in no group";
    // The button that loses its place reports before the one that takes it: "A-" comes ahead of
    // "B+".
    EXPECT_EQ(changes, (std::vector<std::string>{"C+", "A+", "A-", "B+"}));
}

class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* o = Make("Field", {200, 200, 0});
        o->AddComponent<Sprite>()->size = {200, 80};
        field = o->AddComponent<InputField>();
        field->label = Make("Text", {0, 0, 0}, o)->AddComponent<Label>();
        field->placeholder = "ここに入力";
        field->max_characters = 6;
        field->on_change.AddListener([this] { edits.push_back(field->text); });
        Frame();
    }
    void Type(const std::string& text) {
        input.TypeText(text);
        Frame();
    }
    // Press and release fall in separate frames, so one call is one full keystroke.
    void Press(Key key) {
        input.KeyDown(key);
        Frame();
        input.KeyUp(key);
        Frame();
    }

    InputField* field = nullptr;
    std::vector<std::string> edits;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEditsByCodePoint) {
    // Nothing has been tapped yet, so the text must go nowhere and the placeholder stays on the
    // label.
    Type("無視");
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(field->label->text, "ここに入力");
    Tap({200, 200}, {200, 200});
    EXPECT_TRUE(field->IsFocused());
    // The tab is dropped without using up a place: 駅, の, 音, [, f and f fill the limit of 6, and
    // the rest is cut.
    Type("駅の\t音[ff0000]");
    EXPECT_EQ(field->text, "駅の音[ff") << "control characters dropped, the length capped";
    // The bytes are a full-width "［", which the markup parser does not take for a tag. The literal
    // is split because "ff" right after \xBB would be read as more hex digits. The closing "|"
    // shows only while the field has focus.
    EXPECT_EQ(field->label->text,
              "駅の音\xEF\xBC\xBB"
              "ff|")
        << "typed brackets are shown, never read as colour";
    // Four keystrokes remove f, f, [ and 音, the last one whole although it is three bytes long.
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "駅の");
    EXPECT_EQ(edits.back(), "駅の");
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheFocus) {
    Tap({200, 200}, {200, 200});
    Type("a");
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->label->text, "a");
    Tap({200, 200}, {200, 200});
    // The field covers 100 to 300 by 160 to 240, so this press lands well outside it.
    Tap({600, 600}, {600, 600});
    EXPECT_FALSE(field->IsFocused());
    Type("b");
    EXPECT_EQ(field->text, "a");
}

}  // namespace
}  // namespace vn::test
