// Portraits placed by the lines' situations, on the packaged portrait layer.
#include "game/story/SpeakerFigure.h"
#include "game/story/UI_Character.h"
#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

using C = SelectCharacter;
using S = SelectSituation;

// Drives the portrait layer the way a line of text does and reads the outcome off the scene. A
// test calls TextCharacter on the typing text, which reaches the layer through its chara pointer,
// and then looks at the active state, world rectangle or face picture of named objects below the
// layer. The test framework makes a new fixture for each test, so portraits placed in one test are
// never seen by the next.
class PortraitsTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        layer_ = Prefab("Panel_Portraits");
        // Where a stage's bottom bar puts it: the area's bottom edge 396 px up, across the screen.
        layer_->transform.SetLocalPosition({360, 396, 0});
        chara_ = layer_->GetComponent<UI_Character>();
        text_ = TypingText();
        // Joins the text to this layer; the lines the tests show must move these portraits and no
        // others.
        text_->chara = chara_;
    }

    GameObject* Portrait(const std::string& path) { return layer_->Find(path); }
    // World coordinates include the layer's own position, so edges compare directly with the 720
    // px screen width. The path has to name an existing object with a Sprite, because neither
    // result is tested before use.
    RectF Rect(const std::string& path) { return Portrait(path)->GetComponent<Sprite>()->WorldRect(); }
    // Counts the parents as well: a portrait whose own switch is on is still not shown below an
    // inactive body.
    bool Shown(const std::string& path) { return Portrait(path)->ActiveInHierarchy(); }
    // The expression is the art of a child object called Face, separate from the Sprite that Rect
    // measures on the portrait itself.
    std::string Face(const std::string& path) {
        return Portrait(path + "/Face")->GetComponent<Sprite>()->art;
    }

    GameObject* layer_ = nullptr;
    UI_Character* chara_ = nullptr;
    UI_Text* text_ = nullptr;
};

// A Multi_Right line clears only the right place, so the earlier left portrait survives. The left
// one sits flush at x = 0, and the right one is measured by x + w, which must reach 720 whatever
// its width.
TEST_F(PortraitsTest, AMultiRightLineAfterASingleLeftOneKeepsTheLeftPortrait) {
    text_->TextCharacter(C::scissors_talk, S::Single_Left);
    text_->TextCharacter(C::dog_smile, S::Multi_Right);
    ASSERT_TRUE(Shown("Scissors"));
    ASSERT_TRUE(Shown("Dog"));
    EXPECT_FLOAT_EQ(Rect("Scissors").x, 0);
    EXPECT_FLOAT_EQ(Rect("Dog").x + Rect("Dog").w, 720);
    EXPECT_EQ(Face("Dog"), "portraits/dog_smile.svg");
}

// Both sides are filled first, so the last line has something to take away on each.
TEST_F(PortraitsTest, ATextOnlyLineTakesEveryPortraitAway) {
    text_->TextCharacter(C::scissors_talk, S::Single_Left);
    text_->TextCharacter(C::dog_smile, S::Multi_Right);
    text_->TextCharacter(C::System, S::TextOnly);
    EXPECT_FALSE(Shown("Scissors"));
    EXPECT_FALSE(Shown("Dog"));
}

// Single places clear both sides, a Multi side clears just that side, and None and Multi_Center
// leave left and right alone. Multi_Left, for example, removes Scissors, keeps Dog and puts Bill
// on the left. None places nobody, so Bill stays out of sight.
TEST_F(PortraitsTest, EachSituationHidesAndShowsItsOwnPlaces) {
    struct Case {
        S situation;
        bool scissors_left_stays;
        bool dog_right_stays;
        const char* bill_at;  // where bill_normal stands afterwards, "" for nowhere
    };
    const Case cases[] = {
        {S::None, true, true, ""},
        {S::Single_Left, false, false, "left"},
        {S::Single_Right, false, false, "right"},
        {S::Single_Center, false, false, "center"},
        {S::Multi_Left, false, true, "left"},
        {S::Multi_Right, true, false, "right"},
        {S::Multi_Center, true, true, "center"},
        {S::TextOnly, false, false, ""},
    };
    for (const Case& c : cases) {
        // The cases share one layer, so each starts from an emptied one. Bill is also switched off
        // by hand; a Bill left from the case before would spoil the rows that expect him nowhere.
        text_->TextCharacter(C::System, S::TextOnly);
        Portrait("Bill")->SetActive(false);
        text_->TextCharacter(C::scissors_normal, S::Single_Left);
        text_->TextCharacter(C::dog_normal, S::Multi_Right);
        text_->TextCharacter(C::bill_normal, c.situation);
        // A scoped enum has no stream output of its own, so a failure prints the number of the
        // situation.
        const int situation = static_cast<int>(c.situation);
        EXPECT_EQ(Shown("Scissors"), c.scissors_left_stays) << situation;
        EXPECT_EQ(Shown("Dog"), c.dog_right_stays) << situation;
        EXPECT_EQ(Shown("Bill"), std::string(c.bill_at) != "") << situation;
        // The place is looked up only for a visible Bill. Each setting entry belongs to one
        // expression, so the search goes by the tag bill_normal and not by the object.
        if (Shown("Bill")) {
            std::string at;
            for (const auto& entry : chara_->setting)
                if (entry.tag == C::bill_normal) at = entry.now_position;
            EXPECT_EQ(at, c.bill_at) << situation;
        }
    }
}

// The width 301.6 loses its fraction to become 301, half of that in whole numbers is 150, and the
// portrait spans 150 px to either side of 360: x = 210 and width 300. Halving without truncation
// would give 209.2 and 301.6.
TEST_F(PortraitsTest, TheCentrePlaceHalvesATruncatedWidth) {
    Portrait("Man")->GetComponent<Sprite>()->size.x = 301.6f;
    text_->TextCharacter(C::man_think, S::Single_Center);
    const RectF r = Rect("Man");
    EXPECT_FLOAT_EQ(r.w, 300);
    EXPECT_FLOAT_EQ(r.x, 360 - 150);
}

// The same line is shown twice with only the marker changed, which proves that the marker alone
// decides whether the left place takes a portrait.
TEST_F(PortraitsTest, AnEnabledSlotMarkerKeepsItsPlaceEmpty) {
    chara_->chara_left->SetEnabled(true);
    text_->TextCharacter(C::woman_cry, S::Single_Left);
    EXPECT_FALSE(Shown("Woman"));
    chara_->chara_left->SetEnabled(false);
    text_->TextCharacter(C::woman_cry, S::Single_Left);
    EXPECT_TRUE(Shown("Woman"));
    EXPECT_EQ(Face("Woman"), "portraits/woman_cry.svg");
}

TEST_F(PortraitsTest, TheCoinsBringTheirSharedBody) {
    text_->TextCharacter(C::coin_01_smile, S::Single_Left);
    EXPECT_TRUE(Shown("CoinsBody"));
    EXPECT_TRUE(Shown("CoinsBody/Coin01"));
    // Reads the coin's own switch, so the result cannot come from the state of the body above it.
    EXPECT_FALSE(Portrait("CoinsBody/Coin02")->ActiveSelf());
    text_->TextCharacter(C::coin_02_talk, S::Multi_Right);
    EXPECT_TRUE(Shown("CoinsBody/Coin02"));
    EXPECT_EQ(Face("CoinsBody/Coin02"), "portraits/coin_02_talk.svg");
}

// Both sprites are dimmed by hand after the first line. The dog's line must bring back full white
// on Scissors too, although Scissors is not speaking.
TEST_F(PortraitsTest, ShowingASpeakerLightsEveryPortrait) {
    text_->TextCharacter(C::scissors_talk, S::Single_Left);
    auto* scissors = Portrait("Scissors")->GetComponent<Sprite>();
    auto* dog = Portrait("Dog")->GetComponent<Sprite>();
    scissors->color = dog->color = Color{0.4f, 0.4f, 0.4f, 1};
    text_->TextCharacter(C::dog_talk, S::Multi_Right);
    EXPECT_EQ(scissors->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(dog->color, (Color{1, 1, 1, 1}));
}

// Hiding goes by place, so "right" removes Dog and leaves Scissors, and a word that is no place
// changes nothing. Names go by speaker: an expression that was never shown still gives its
// speaker's name, and System gives an empty one.
TEST_F(PortraitsTest, HidingByPlaceAndNamingBySpeaker) {
    text_->TextCharacter(C::scissors_talk, S::Single_Left);
    text_->TextCharacter(C::dog_smile, S::Multi_Right);
    chara_->CharacterHide("right");
    EXPECT_TRUE(Shown("Scissors"));
    EXPECT_FALSE(Shown("Dog"));
    chara_->CharacterHide("everything");
    EXPECT_TRUE(Shown("Scissors"));
    EXPECT_EQ(chara_->CharacterName(C::scissors_kira), "はさみ");
    EXPECT_EQ(chara_->CharacterName(C::coin_02_think), "小銭（銀）");
    EXPECT_EQ(chara_->CharacterName(C::System), "");
}

// A figure standing in the room for the dog: a picture of its own and a child picture.
class SpeakerFigureTest : public PortraitsTest {
  protected:
    // The child picture and the speaker name are in place before the frame runs, because the
    // figure checks its speaker by the end of that frame. The tests can then start from a settled
    // figure.
    SpeakerFigure* Figure(const std::string& speaker) {
        GameObject* o = Root("Figure");
        body_ = o->AddComponent<Sprite>();
        tail_ = o->AddChild(std::make_unique<GameObject>("Tail"))->AddComponent<Sprite>();
        auto* figure = o->AddComponent<SpeakerFigure>();
        figure->speaker = speaker;
        engine().Frame();
        return figure;
    }
    // False as soon as either picture is off, so a true result means the whole figure is visible.
    bool Pictured() { return body_->Enabled() && tail_->Enabled(); }

    Sprite* body_ = nullptr;
    Sprite* tail_ = nullptr;
};

// The steps build on each other. None in the third step leaves the dog's portrait from the second
// one standing, so the figure stays away; the next Single_Left line clears that portrait and the
// figure returns.
TEST_F(SpeakerFigureTest, TheFigureGivesWayOnlyToItsOwnSpeakersPortrait) {
    Figure("dog");
    struct Step {
        C character;
        S situation;
        bool pictured;
    };
    for (const Step& step :
         {Step{C::scissors_talk, S::Single_Left, true}, Step{C::dog_shock, S::Multi_Right, false},
          Step{C::dog_smile, S::None, false}, Step{C::scissors_smile, S::Single_Left, true},
          Step{C::dog_think, S::Single_Center, false}, Step{C::System, S::TextOnly, true}}) {
        text_->TextCharacter(step.character, step.situation);
        // The figure follows the portraits during a frame, not at the moment the line is shown.
        engine().Frame();
        EXPECT_EQ(Pictured(), step.pictured) << MemberName(step.character);
    }
}

// The tail is switched off before the figure gives way. Coming back must restore only what the
// figure itself turned off: the body returns and the tail does not.
TEST_F(SpeakerFigureTest, APictureTheStageHadHiddenStaysHidden) {
    Figure("dog");
    tail_->SetEnabled(false);
    text_->TextCharacter(C::dog_talk, S::Single_Left);
    engine().Frame();
    text_->TextCharacter(C::System, S::TextOnly);
    engine().Frame();
    EXPECT_TRUE(body_->Enabled());
    EXPECT_FALSE(tail_->Enabled());
}

// Errors are expected before the figure is built, since the complaint is logged during the frame
// inside Figure. An unknown speaker matches no portrait, so the figure never hides.
TEST_F(SpeakerFigureTest, ASpeakerNoExpressionNamesIsAnError) {
    ExpectErrors();
    SpeakerFigure* figure = Figure("sisors");
    EXPECT_TRUE(Logged("no speaker \"sisors\""));
    text_->TextCharacter(C::scissors_talk, S::Single_Left);
    engine().Frame();
    EXPECT_FALSE(figure->Hidden());
}

}  // namespace
}  // namespace vn::test
