/*
 * Exercises the keypad, toggle and keyboard components directly, without a packaged scene:
 * fixtures build the objects in code, fill the public fields and call the input methods a key
 * would call. Results are read from the fields and from a log of the raised events, whose order
 * and repetition matter as much as their presence. The components share a pattern of input, check
 * and reset, and the tests pin down where they differ: whether a miss empties the input, whether a
 * clear can be raised again and which text a check compares.
 */
#include <gtest/gtest.h>

#include "game/presentation/SpriteController.h"
#include "game/stages/inputs/Gimmic_Keyboard.h"
#include "game/stages/inputs/Gimmic_Keyboard2.h"
#include "game/stages/inputs/Gimmic_Tenkey.h"
#include "game/stages/inputs/Gimmic_ToggleObject.h"
#include "game/stages/inputs/SoftKeyboard.h"
#include "game/stages/inputs/St02_Input.h"
#include "game/stages/inputs/St03_Input.h"
#include "game/stages/inputs/St04_Input.h"
#include "game/stages/inputs/St06_Input_01.h"
#include "platform/audio/AudioBackend.h"
#include "tests/game/stages/TouchSceneTest.h"

namespace vn {
namespace {

// Events raised by a component, in order.
struct Raised {
    std::string log;
    // The listeners capture this object, so it has to outlive the components' events; the fixtures
    // keep it as a member. The trailing space separates entries, so two clears read "clear clear
    // ".
    void Bind(EventList& clear, EventList& faild) {
        clear.AddListener([this] { log += "clear "; });
        faild.AddListener([this] { log += "faild "; });
    }
};

class KeypadTest : public test::TouchSceneTest {
  protected:
    // The keypad type is a parameter so that variants sharing these fields get the same setup. The
    // events are bound last and nothing is pressed here, so the log starts empty.
    template <class T>
    T* Make(std::string answer, int max, bool autocheck) {
        auto* keypad = Root("Keypad")->AddComponent<T>();
        keypad->answer_text = std::move(answer);
        keypad->input_max = max;
        keypad->autocheck = autocheck;
        raised_.Bind(keypad->clear, keypad->faild);
        return keypad;
    }
    static void Keys(KeypadInput* keypad, std::initializer_list<int> keys) {
        for (int k : keys) keypad->TenkeyInput(k);
    }
    Raised raised_;
};

TEST_F(KeypadTest, WithoutAutocheckOneKeyMoreThanTheCodeIsTaken) {
    // The limit is 4 but the answer has five digits: keys 1 to 5 are stored, 6 is dropped, and the
    // check key then compares the full "12345". The log stays empty before that key because
    // autocheck is off.
    auto* keypad = Make<Gimmic_Tenkey>("12345", 4, false);
    Keys(keypad, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(keypad->input_cnt, 5);
    EXPECT_EQ(keypad->input_text, "12345");
    EXPECT_EQ(raised_.log, "");
    keypad->TenkeyInput(KeypadInput::kCheckKey);
    EXPECT_EQ(raised_.log, "clear ");
}

TEST_F(KeypadTest, WithoutAutocheckAWrongCodeStaysUntilReset) {
    auto* keypad = Make<Gimmic_Tenkey>("1234", 4, false);
    // The check key raises the miss but leaves "9999" in place; it takes the reset key to empty
    // both the text and the count.
    Keys(keypad, {9, 9, 9, 9, KeypadInput::kCheckKey});
    EXPECT_EQ(raised_.log, "faild ");
    EXPECT_EQ(keypad->input_text, "9999");
    keypad->TenkeyInput(KeypadInput::kResetKey);
    EXPECT_EQ(keypad->input_text, "");
    EXPECT_EQ(keypad->input_cnt, 0);
}

TEST_F(KeypadTest, TheRightCodeRaisesClearOnceAndClosesPressableMarkers) {
    auto* keypad = Make<St03_Input>("4711", 4, true);
    // One marker serves a four-digit code, so the keypad has to cope with fewer markers than
    // digits. Its collider lets the test see that a solved keypad stops taking presses there while
    // the sprite stays lit.
    GameObject* marker = Box("Marker", {100, 100, 0}, {50, 50});
    marker->AddComponent<Sprite>();
    keypad->display_num = {marker};
    // With autocheck on, the fourth key raises the clear; no check key is sent.
    Keys(keypad, {4, 7, 1, 1});
    EXPECT_EQ(raised_.log, "clear ");
    EXPECT_EQ(keypad->input_text, "4711");
    EXPECT_FALSE(marker->GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_TRUE(marker->GetComponent<Sprite>()->Enabled());
}

// One row of the table: the digit keys pressed, the answer the sum is compared with, the expected
// number of counted keys and the expected event log.
struct WeightCase {
    std::vector<int> keys;
    std::string answer;
    int count;
    std::string log;
};

class WeightedKeypadTest : public KeypadTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightedKeypadTest, SumsWeightsAndComparesTheSumsDigits) {
    const auto& c = GetParam();
    auto* keypad = Make<St04_Input>(c.answer, 3, false);
    // A plain loop, since Keys takes an initializer list and the row holds a vector.
    for (int k : c.keys) keypad->TenkeyInput(k);
    keypad->TenkeyInput(KeypadInput::kCheckKey);
    EXPECT_EQ(keypad->input_cnt, c.count);
    EXPECT_EQ(raised_.log, c.log);
}

// The check key is not counted: three digits give a count of 3. Key 1 alone sums to 1 in the reset
// test below, so in the second row the two presses of 9 add nothing to the sum yet still count.
// The empty row compares "0", and the fourth row shows one key being taken beyond the limit of 3.
INSTANTIATE_TEST_SUITE_P(Table, WeightedKeypadTest,
                         ::testing::Values(WeightCase{{3, 2, 0}, "10006", 3, "clear "},
                                           WeightCase{{9, 9, 1}, "1", 3, "clear "},
                                           WeightCase{{}, "0", 0, "clear "},
                                           WeightCase{{5, 7, 3, 8}, "30005", 4, "clear "},
                                           WeightCase{{2, 8}, "5", 2, "faild "}));

TEST_F(KeypadTest, AWeightedResetClearsTheSum) {
    auto* keypad = Make<St04_Input>("1", 3, false);
    // Without the reset, the weight of key 3 would still be in the sum when key 1 is added; a sum
    // of exactly 1 shows it is gone.
    Keys(keypad, {3, KeypadInput::kResetKey, 1, KeypadInput::kCheckKey});
    EXPECT_EQ(keypad->math_input, 1);
    EXPECT_EQ(raised_.log, "clear ");
}

class ToggleTest : public test::TouchSceneTest {
  protected:
    template <class T>
    T* Make(int elements, int max, std::string answer, bool autocheck = false) {
        GameObject* row = Root("Row");
        // The row stays inactive while its fields are filled, so that whatever the component does
        // on activation and in its first frame finds the elements, limit and poses in place.
        row->SetActive(false);
        auto* toggle = row->AddComponent<T>();
        // Elements stand 100 apart and are 80 wide, leaving a gap of 20 so their colliders do not
        // overlap.
        for (int i = 0; i < elements; ++i)
            toggle->input_objs.emplace_back(Box("E" + std::to_string(i), {100.f * i, 100, 0}, {80, 80}));
        toggle->input_max = max;
        toggle->answer_text = std::move(answer);
        toggle->autocheck = autocheck;
        toggle->mode = ToggleInputBase::Mode::Rotation;
        // One pose per value, indexed by it: value 0 is unrotated, value 2 is turned by 180
        // degrees.
        toggle->change_transform = {{0, 0, 0}, {0, 0, 90}, {0, 0, 180}, {0, 0, 270}};
        raised_.Bind(toggle->clear, toggle->faild);
        row->SetActive(true);
        player().Frames(1);
        return toggle;
    }
    Raised raised_;
};

TEST_F(ToggleTest, AnElementCyclesThroughItsValues) {
    // A limit of 3 gives the values 0, 1 and 2, so the third press wraps to 0 and the fourth ends
    // on 1, shown as 90 degrees. The answer "9" is out of reach, which keeps a clear from
    // interfering.
    auto* toggle = Make<St02_Input>(1, 3, "9");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        toggle->ToggleInput(0);
        seen.push_back(toggle->input_num[0]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(toggle->input_objs[0]->transform.LocalEuler(), (Vec3{0, 0, 90}));
}

TEST_F(ToggleTest, ValuesAreWrittenWithoutSeparators) {
    auto* toggle = Make<St02_Input>(3, 13, "1012");
    // Set directly instead of by twelve presses. The values join as "1", "0" and "12" into "1012",
    // so a two-digit value takes two characters of the answer.
    toggle->input_num = {1, 0, 12};
    toggle->ToggleCheck();
    EXPECT_EQ(raised_.log, "clear ");
    // A second matching check adds nothing to the log: this toggle raises its clear once.
    toggle->ToggleCheck();
    EXPECT_EQ(raised_.log, "clear ");
}

TEST_F(ToggleTest, WithoutClearFlagEveryMatchingCheckClears) {
    // One press of element 0 makes the row "10", which both checks then match.
    auto* toggle = Make<St06_Input_01>(2, 2, "10");
    // Every press clicks, the check presses included (a frame apart, as a finger presses).
    for (int key : {0, ToggleInputBase::kCheckKey, ToggleInputBase::kCheckKey}) {
        toggle->ToggleInput(key);
        engine().Frame();
    }
    EXPECT_EQ(raised_.log, "clear clear ");
    EXPECT_EQ(engine().Audio().RecentlyPlayed(), (std::vector<std::string>(3, "se/comm_input_03")));
}

TEST_F(ToggleTest, TheGeneralToggleRaisesNothingOnAMismatch) {
    auto* toggle = Make<Gimmic_ToggleObject>(2, 2, "11", true);
    // Autocheck compares "10" with "11" here and stays silent; the second press completes the
    // match.
    toggle->ToggleInput(0);
    EXPECT_EQ(raised_.log, "");
    toggle->ToggleInput(1);
    EXPECT_EQ(raised_.log, "clear ");
}

TEST_F(ToggleTest, ResetShowsValueZeroInEachMode) {
    // The presses make the row "12", and the reset has to undo both the values and the poses:
    // element 1 turns from 180 degrees back to 0. Make sets Rotation, so that is the mode covered.
    auto* toggle = Make<St02_Input>(2, 4, "99");
    toggle->ToggleInput(0);
    toggle->ToggleInput(1);
    toggle->ToggleInput(1);
    toggle->TenkeyReset();
    EXPECT_EQ(toggle->Combination(), "00");
    EXPECT_EQ(toggle->input_objs[1]->transform.LocalEuler(), (Vec3{0, 0, 0}));
}

class KeyboardTest : public test::TouchSceneTest {
  protected:
    Label* MakeLabel() { return Root("Text")->AddComponent<Label>(); }
    Raised raised_;
};

TEST_F(KeyboardTest, SoftKeyboardDropsTrailingSpacesAndKeepsAWrongWordWithoutReset) {
    Label* label = MakeLabel();
    GameObject* o = Root("Keyboard");
    o->SetActive(false);
    auto* keyboard = o->AddComponent<SoftKeyboard>();
    keyboard->input_label = label;
    keyboard->init_text = "？";
    keyboard->answer_text = {"はと", "えき"};
    raised_.Bind(keyboard->clear, keyboard->faild);
    o->SetActive(true);
    player().Frames(1);
    EXPECT_EQ(label->text, "？");
    keyboard->TextInput("は ");
    // Both the full-width space and the line break are trimmed, so the two inputs join as "はい".
    keyboard->TextInput("い\u3000\n");
    EXPECT_EQ(label->text, "はい");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "faild ");
    EXPECT_EQ(label->text, "はい");
    // A miss kept the word, so without this the next keys would be added to "はい" and could not
    // form "はと".
    keyboard->InitInput();
    keyboard->TextInput("は");
    keyboard->TextInput("と");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "faild clear ");
}

TEST_F(KeyboardTest, AnUnboundClearCountsAsNoMatch) {
    Label* label = MakeLabel();
    // The clear event is left without a listener on purpose: the word typed is the right one, yet
    // the check raises the miss.
    auto* keyboard = Root("Keyboard")->AddComponent<SoftKeyboard>();
    keyboard->input_label = label;
    keyboard->answer_text = {"えき"};
    keyboard->faild.AddListener([this] { raised_.log += "faild "; });
    keyboard->TextInput("えき");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "faild ");
}

TEST_F(KeyboardTest, FieldKeyboardTakesWholeTextsAndResetsOnAMiss) {
    Label* label = MakeLabel();
    auto* keyboard = Root("Keyboard")->AddComponent<Gimmic_Keyboard>();
    keyboard->input_label = label;
    keyboard->init_text = "名前";
    keyboard->answer_text = {"はさみ"};
    raised_.Bind(keyboard->clear, keyboard->faild);
    keyboard->TextInput("おさつ ");
    // An empty input leaves the stored text alone, and the space typed before has been trimmed.
    keyboard->TextInput("");
    EXPECT_EQ(keyboard->input_text, "おさつ");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "faild ");
    EXPECT_EQ(label->text, "名前");
    EXPECT_EQ(keyboard->input_text, "");
    // No InitInput is needed here, because the miss has already restored the prompt and emptied
    // the text.
    keyboard->TextInput("はさみ\n");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "faild clear ");
}

TEST_F(KeyboardTest, TextKeyboardTidiesItsOwnTextNotTheKey) {
    Label* label = MakeLabel();
    auto* keyboard = Root("Keyboard")->AddComponent<Gimmic_Keyboard2>();
    keyboard->input_label = label;
    keyboard->init_text = "名前";
    keyboard->answer_text = {"いぬ"};
    raised_.Bind(keyboard->clear, keyboard->faild);
    // This keyboard works on the label's own text: the call below ignores "ねこ" and trims the
    // spaces from what the label holds, and the check reads the label as well.
    label->SetText("いぬ　 ");
    keyboard->TextInput("ねこ");
    EXPECT_EQ(label->text, "いぬ");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "clear ");
    label->SetText("ねこ");
    keyboard->TextCheck();
    EXPECT_EQ(raised_.log, "clear faild ");
    EXPECT_EQ(label->text, "名前");
}

}  // namespace
}  // namespace vn
