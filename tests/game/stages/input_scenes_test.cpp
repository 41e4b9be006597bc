/*
 * Plays three input scenes, a digit keypad, a row of toggles and a kana keyboard, through scripted
 * taps and checks what the player reads along with the component's own state. A test starts its
 * scene, taps up to an expected text and then inspects fields such as input_text or clear_flg,
 * which those taps have filled. The two answers, opened and wrong, are looked for as on-screen
 * text, so the wiring from key to component to label is covered too.
 */
#include <gtest/gtest.h>

#include "game/stages/inputs/St01_Input_01.h"
#include "game/stages/inputs/St01_Input_02.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

class InputSceneTest : public test::EngineFixture {
  protected:
    GameObject* Find(const std::string& name) { return engine().Scenes().FindObject(name); }
    // Relies on the scene holding Marker0 to Marker4 with a Sprite on each; a lit marker is one
    // whose sprite is enabled.
    int LitMarkers() {
        int lit = 0;
        for (int i = 0; i < 5; ++i)
            if (Find("Marker" + std::to_string(i))->GetComponent<Sprite>()->Enabled()) ++lit;
        return lit;
    }
};

TEST_F(InputSceneTest, TheRightCodeOpensTheKeypadAndStaysEntered) {
    Play(
        "start InputTest_Keypad\n"
        "tap Key3\ntap Key1\ntap Key5\n");
    EXPECT_EQ(LitMarkers(), 3);
    // The fourth digit completes 3150 and the scene answers without KeyCheck being tapped.
    Play("tap Key0\nexpect text \"開いた！\"\n");
    auto* keypad = Find("Keypad")->GetComponent<St01_Input_01>();
    EXPECT_EQ(keypad->input_text, "3150");
    EXPECT_EQ(LitMarkers(), 4);
}

TEST_F(InputSceneTest, AWrongCodeIsEmptiedAndDarkened) {
    Play(
        "start InputTest_Keypad\n"
        "tap Key1\ntap Key1\ntap Key1\ntap Key1\n"
        "expect text \"違うようだ。\"\n");
    auto* keypad = Find("Keypad")->GetComponent<St01_Input_01>();
    EXPECT_EQ(keypad->input_text, "");
    EXPECT_EQ(LitMarkers(), 0);
}

TEST_F(InputSceneTest, ResetAndEarlyCheckKeys) {
    Play(
        "start InputTest_Keypad\n"
        "tap Key3\ntap Key1\ntap KeyReset\n");
    auto* keypad = Find("Keypad")->GetComponent<St01_Input_01>();
    EXPECT_EQ(keypad->input_text, "");
    EXPECT_EQ(LitMarkers(), 0);
    // One digit is short of a full code, so this answer comes from KeyCheck.
    Play("tap Key3\ntap KeyCheck\nexpect text \"違うようだ。\"\n");
    EXPECT_EQ(keypad->input_text, "");
}

TEST_F(InputSceneTest, TheToggleRowOpensOnceAndThenIgnoresChecks) {
    // One tap on Toggle0 and two on Toggle1 make the row 1, 2, 0.
    Play(
        "start InputTest_Toggle\n"
        "tap Toggle0\ntap Toggle1\ntap Toggle1\ntap ToggleCheck\n"
        "expect text \"開いた！\"\n");
    auto* toggles = Find("Toggles")->GetComponent<St01_Input_02>();
    EXPECT_TRUE(toggles->clear_flg);
    EXPECT_EQ(Find("Toggle1")->GetComponent<Sprite>()->art, "test_inputs/dial_2.svg");
    EXPECT_FALSE(Find("Toggle0")->GetComponent<Collider2D>()->Enabled());
    // The label still shows the opening text; emptied, it would reveal a second answer to the next
    // check.
    Find("Hud/Result")->GetComponent<Label>()->SetText("");
    Play("tap ToggleCheck\n");
    EXPECT_EQ(Find("Hud/Result")->GetComponent<Label>()->text, "");
}

TEST_F(InputSceneTest, AWrongRowKeepsItsValuesUntilReset) {
    Play(
        "start InputTest_Toggle\n"
        "tap Toggle2\ntap ToggleCheck\n"
        "expect text \"違うようだ。\"\n");
    auto* toggles = Find("Toggles")->GetComponent<St01_Input_02>();
    // A miss leaves the row as set, unlike the keypad, which empties itself.
    EXPECT_EQ(toggles->Combination(), "001");
    Play("tap ToggleReset\n");
    EXPECT_EQ(toggles->Combination(), "000");
    EXPECT_EQ(Find("Toggle2")->GetComponent<Sprite>()->art, "test_inputs/dial_0.svg");
}

TEST_F(InputSceneTest, TheKeyboardTypesOverItsPromptAndOpensOnTheWord) {
    Play(
        "start InputTest_Keyboard\n"
        "wait 0.1\n"
        "expect text \"駅の名前は？\"\n"
        "tap KeyE\ntap KeyKi\n"
        "expect text \"えき\"\n"
        "tap KeyEnter\n"
        "expect text \"開いた！\"\n");
    // The answer appears elsewhere, so the display keeps the accepted word.
    EXPECT_EQ(Find("Board/Display")->GetComponent<Label>()->text, "えき");
}

TEST_F(InputSceneTest, AWrongWordGoesBackToThePrompt) {
    Play(
        "start InputTest_Keyboard\n"
        "tap KeyNa\ntap KeyHa\ntap KeyEnter\n"
        "expect text \"違うようだ。\"\n"
        "expect text \"駅の名前は？\"\n");
}

}  // namespace
}  // namespace vn
