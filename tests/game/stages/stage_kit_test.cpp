// The stage kit's keypad keys and delayed toggle check, on a small scene made in code: what a key
// looks like and whether it takes a press, while pressed and after, in each of the looks.
#include <gtest/gtest.h>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/Gimmic_Tenkey.h"
#include "game/stages/inputs/St02_Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/TouchSceneTest.h"

namespace vn {
namespace {

// A stage with the kit and nothing else: no start sequence, no panels.
class KitStage : public StageScript {
  public:
    // The kit asks each stage for a start sequence; this one ends at once, so that nothing but the
    // tests' own presses moves the keys.
    Task SceneStart() override { co_return; }
    using StageScript::CheckInvoke;
    using StageScript::PressKey;
    using StageScript::ToggleAction;
    using StageScript::UnlightKeys;
};

using Look = StageScript::KeyLook;

// Three keys share one two-digit keypad whose answer is "12". The tests press through the stage,
// step the frames themselves and read the keys' state between frames, so a look can be checked
// halfway through a press.
class StageKitTest : public test::TouchSceneTest {
  protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        stage_ = Root("Controller")->AddComponent<KitStage>();
        keypad_ = Root("Keypad")->AddComponent<Gimmic_Tenkey>();
        keypad_->answer_text = "12";
        keypad_->input_max = 2;
        keypad_->autocheck = true;
        // Counts the wrong codes, so that a test can tell one failed check from none or several.
        keypad_->faild.AddListener([this] { ++wrong_; });
        for (int k = 0; k < 3; ++k) {
            GameObject* key = Root("Key" + std::to_string(k));
            key->AddComponent<BoxCollider>();
            key->AddComponent<Sprite>();
            for (const char* child : {"ON", "OFF"}) {
                auto look = std::make_unique<GameObject>(child);
                // At rest a key shows "OFF" and hides "ON"; only the OnOff look is expected to
                // change that.
                look->SetActive(std::string(child) == "OFF");
                key->AddChild(std::move(look));
            }
            keys_.push_back(Ref<GameObject>(key));
        }
        engine().Frame();
    }

    // Starts the press as a task and returns without waiting for it. The caller has to run frames:
    // one to see the key held down, about 0.2 s to see it finished.
    void Press(int num, Look look) {
        stage_->StartTask(stage_->PressKey(keys_, keypad_, num, look, "comm_input_02"), "press");
    }
    void Seconds(double s) {
        // Counts frames at 60 a second. The added half rounds to the nearest frame, so 0.3 s gives
        // 18 frames even if the product lands just under 18.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) engine().Frame();
    }
    // Lit sprite, key takes presses, "ON" shown.
    struct KeyState {
        bool sprite;
        bool pressable;
        bool on;
        bool operator==(const KeyState&) const = default;
    };
    // Reads the "ON" child's own flag, so the answer doesn't depend on whether the key's parents
    // are active.
    KeyState State(int k) {
        GameObject* key = keys_[std::size_t(k)].Get();
        return {key->GetComponent<Sprite>()->Enabled(), key->GetComponent<BoxCollider>()->Enabled(),
                key->Find("ON")->ActiveSelf()};
    }

    KitStage* stage_ = nullptr;
    Gimmic_Tenkey* keypad_ = nullptr;
    std::vector<Ref<GameObject>> keys_;
    int wrong_ = 0;
};

// Pressed and Hidden block every key checked while one is down, and let go by themselves. Lit and
// OnOff block only the pressed key, which stays lit and dead after its digit has gone in, until
// UnlightKeys frees it.
TEST_F(StageKitTest, EachKeyLookWhilePressedAfterTheKeyAndAfterAWrongCode) {
    struct Case {
        Look look;
        bool sprite_at_rest;
        KeyState pressed;  // the key a moment after the press
        KeyState other;    // another key at that moment
        KeyState after;    // the key once its digit has gone in
        KeyState unlit;    // the key after UnlightKeys
    };
    const Case cases[] = {
        {Look::Pressed,
         false,
         {true, false, false},
         {false, false, false},
         {false, true, false},
         {false, true, false}},
        {Look::Hidden,
         true,
         {false, false, false},
         {true, false, false},
         {true, true, false},
         {true, true, false}},
        {Look::Lit,
         false,
         {true, false, false},
         {false, true, false},
         {true, false, false},
         {false, true, false}},
        {Look::OnOff,
         true,
         {true, false, true},
         {true, true, false},
         {true, false, true},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.look));
        // The cases share the same keys, so each one first puts the sprites into the resting state
        // its look expects.
        for (const auto& key : keys_) key->GetComponent<Sprite>()->SetEnabled(c.sprite_at_rest);
        Press(1, c.look);
        engine().Frame();
        EXPECT_EQ(State(1), c.pressed);
        EXPECT_EQ(State(2), c.other);
        Seconds(0.2);
        EXPECT_EQ(State(1), c.after);
        EXPECT_EQ(keypad_->input_text, "1");
        KitStage::UnlightKeys(keys_, c.look);
        EXPECT_EQ(State(1), c.unlit);
        // Without the reset the digit of the last case would stay in, and the second case would
        // read "11" where "1" is expected.
        keypad_->TenkeyReset();
    }
}

TEST_F(StageKitTest, ATintedKeyDarkensForAMomentAndComesBack) {
    Press(2, Look::Tinted);
    engine().Frame();
    EXPECT_LT(keys_[2]->GetComponent<Sprite>()->color.r, 0.5f);
    // Key 0 wasn't pressed, yet it is blocked too: a tinted press holds the whole keypad until the
    // colour is back.
    EXPECT_FALSE(State(0).pressable);
    Seconds(0.2);
    EXPECT_EQ(keys_[2]->GetComponent<Sprite>()->color.r, 1.f);
    EXPECT_TRUE(State(0).pressable);
    EXPECT_EQ(keypad_->input_text, "2");
}

TEST_F(StageKitTest, TheCheckAndResetCodesLightNoKeyAndStillReachTheKeypad) {
    Press(0, Look::Lit);
    Seconds(0.1);
    // The check code comes through the same call as a digit. Only one of the two digits is in, so
    // autocheck has had no full code to judge, and the single wrong answer comes from this press.
    // It also empties the input.
    Press(KeypadInput::kCheckKey, Look::Lit);
    Seconds(0.1);
    EXPECT_EQ(wrong_, 1);
    EXPECT_EQ(keypad_->input_text, "");
}

TEST_F(StageKitTest, TogglePressesInQuickSuccessionAreCheckedOnceHalfASecondAfterTheLast) {
    auto* toggle = Root("Toggle")->AddComponent<St02_Input>();
    toggle->input_objs = {Ref<GameObject>(Root("Element0")), Ref<GameObject>(Root("Element1"))};
    toggle->input_max = 3;
    toggle->answer_text = "21";
    int checks = 0, matched = 0;
    // Both outcomes add to the same counter, so one check and one match together mean that no
    // failed check came before the right one.
    toggle->faild.AddListener([&] { ++checks; });
    toggle->clear.AddListener([&] {
        ++checks;
        ++matched;
    });
    engine().Frame();
    // One handle serves all three presses. It has to outlive the loop, as it is what ties a new
    // press to the check still waiting from the one before.
    TaskHandle pending;
    // Element 0 goes up twice and element 1 once, which gives "21". The presses fall at 0, 0.3 and
    // 0.6 s and the loop ends at 0.9 s. A check counted from the first press would have come at
    // 0.5 s; counted from the last it is due at 1.1 s, which the next 0.25 s pass.
    for (int element : {0, 0, 1}) {
        stage_->ToggleAction(toggle, pending, element);
        Seconds(0.3);
    }
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(stage_->BarsHeld());
    Seconds(0.25);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(matched, 1);
    Seconds(1);
    EXPECT_EQ(checks, 1);
}

}  // namespace
}  // namespace vn
