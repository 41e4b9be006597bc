/*
 * Plays the questionnaire through the running game: a test server hands out a text definition, a
 * script starts the title and taps the buttons, and the tests read the pages, the stored key and
 * the answers received. The definition must be set before the title starts, since it is downloaded
 * there. Declining or a successful send stores the key アンケート, which ends the offer; choosing later
 * or a failed send leaves it unset, so the opener comes back.
 */
#include "game/questionnaire/AppliQuestionnaire.h"

#include <gtest/gtest.h>

#include "game/questionnaire/CheckBox.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn::test {
namespace {

// One entry per line, with fields split by slashes and choices by commas. Each チェックボックス line
// becomes a question page, and the ラスト line supplies the title of the closing page.
constexpr const char* kTwoCheckBoxes =
    "アンケート/オン\n"
    "タイトル/お願い/少しだけ\n"
    "チェックボックス/好きな色は？/赤,青,緑\n"
    "チェックボックス/好きな駅は？/北口,南口\n"
    "ラスト/ありがとう/また来てね\n";

class QuestionnaireTest : public TelemetryTest {
  protected:
    AppliQuestionnaire* Questionnaire() {
        GameObject* object = engine().Scenes().FindObject("Questionnaire");
        return object ? object->GetComponent<AppliQuestionnaire>() : nullptr;
    }
    // Relies on FindObject passing over inactive objects, so false means hidden as well as absent.
    bool Active(const std::string& name) { return engine().Scenes().FindObject(name) != nullptr; }

    // The title after stage 1's clear, with the panel opened on its first question.
    void OpenFirstQuestion(const std::string& definition) {
        server.Questionnaire().SetDefinition(definition);
        Play(
            "store ClearStage1 Clear\nstart Title\nuntil active BtnQuestionnaire 15\nwait 2\n"
            "tap BtnQuestionnaire\ntap BtnAnswer\n");
    }
};

TEST_F(QuestionnaireTest, TwoCheckBoxQuestionsBecomePages02And03WithTheSendButtonOnTheLast) {
    OpenFirstQuestion(kTwoCheckBoxes);
    AppliQuestionnaire* q = Questionnaire();
    ASSERT_NE(q, nullptr);
    // Counts the questions only, while page_list also holds the opening, send and closing pages.
    EXPECT_EQ(q->max_page, 2);
    std::vector<std::string> names;
    for (auto* page : q->page_list) names.push_back(page->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Page01", "Page02", "Page03", "PageY_Send", "PageZ_Last"}));
    EXPECT_FALSE(Active("Next"));
    // The second tap clears the box and hides Next again, so a page cannot be left without an
    // answer.
    Play("tap Answer01\nexpect active Next\ntap Answer01\nexpect inactive Next\n");
    Play("tap Answer01\ntap Next\nexpect active Page03\nexpect inactive BtnSend\nexpect inactive Next\n");
    Play("tap Answer02\nexpect active BtnSend\nexpect inactive Next\n");
    Play("tap Back\nexpect active Page02\nexpect active Next\nexpect inactive BtnSend\n");
}

TEST_F(QuestionnaireTest, TheAnswerKeepsTheOrderTheBoxesWereFirstTouched) {
    OpenFirstQuestion(kTwoCheckBoxes);
    // Box 3 is switched on and off again, box 1 stays on. The data has one digit for each touched
    // box in the order of first touch: 0 for box 3, then 1 for box 1. Ordering by box number would
    // put the 1 first.
    Play("tap Answer03\ntap Answer01\ntap Answer03\n");
    auto* page = Questionnaire()->page_list[1];
    EXPECT_EQ(page->Data(), "0,1");
}

TEST_F(QuestionnaireTest, AnswersTheServerDidNotTakeStayOnOfferAndCanBeSentAgain) {
    OpenFirstQuestion(kTwoCheckBoxes);
    server.SetFault("/sub/questionnaire.php", Fault{Fault::Kind::Http500});
    Play("tap Answer01\ntap Next\ntap Answer02\ntap BtnSend\nuntil active PageZ_Last 15\n");
    EXPECT_FALSE(SettingsStore::Current()->HasKey("アンケート"));
    EXPECT_EQ(Questionnaire()->TitleLabel()->text, Questionnaire()->send_failed_title);
    // Reopening returns to the last question with its answer kept, so the send button is there
    // without another tap.
    Play(
        "tap BtnClose\nexpect active BtnQuestionnaire\ntap BtnQuestionnaire\nexpect active Page03\n"
        "expect active BtnSend\n");
    server.ClearFaults();
    Play("tap BtnSend\nuntil active PageZ_Last 15\nexpect pref アンケート 1\n");
    // Each page had one box touched and left on, giving "1" per page, joined by &. The single
    // entry shows that the failed attempt left no answers behind.
    EXPECT_EQ(server.Questionnaire().Answers(), (std::vector<std::string>{"1&1"}));
    EXPECT_EQ(Questionnaire()->TitleLabel()->text, "ありがとう");
}

TEST_F(QuestionnaireTest, DecliningIsForGood) {
    server.Questionnaire().SetDefinition(kTwoCheckBoxes);
    Play(
        "store ClearStage1 Clear\nstart Title\nuntil active BtnQuestionnaire 15\nwait 2\n"
        "tap BtnQuestionnaire\ntap BtnNoAnswer\nexpect inactive Window\nexpect inactive BtnQuestionnaire\n"
        "expect pref アンケート 1\n");
}

TEST_F(QuestionnaireTest, LaterHidesItAndTheOpenerComesBack) {
    server.Questionnaire().SetDefinition(kTwoCheckBoxes);
    Play(
        "store ClearStage1 Clear\nstart Title\nuntil active BtnQuestionnaire 15\nwait 2\n"
        "tap BtnQuestionnaire\ntap BtnLater\nexpect inactive Window\nexpect active BtnQuestionnaire\n");
    EXPECT_FALSE(SettingsStore::Current()->HasKey("アンケート"));
}

// The downloads flag separates an offer refused before the definition is fetched from one refused
// after it has been read.
struct NotOffered {
    const char* what;
    const char* script_before;  // settings stored before the title
    const char* definition;
    bool downloads;
};

class QuestionnaireNotOffered : public QuestionnaireTest, public ::testing::WithParamInterface<NotOffered> {};

TEST_P(QuestionnaireNotOffered, ShowsNoOpener) {
    server.Questionnaire().SetDefinition(GetParam().definition);
    Play(std::string(GetParam().script_before) + "start Title\nwait 5\nexpect inactive BtnQuestionnaire\n");
    EXPECT_EQ(RequestsTo("/sub/questionnaire.txt").size(), GetParam().downloads ? 1u : 0u);
    Play("expect inactive Window\n");
}

// A stored アンケート key is enough to skip the download. The other cases fetch the definition and then
// decline to show it: it is switched off, its checkbox line has no field of choices, or stage 1
// has not been cleared.
INSTANTIATE_TEST_SUITE_P(
    Questionnaire, QuestionnaireNotOffered,
    ::testing::Values(NotOffered{"finished_before", "store ClearStage1 Clear\nstore アンケート 1\n",
                                 kTwoCheckBoxes, false},
                      NotOffered{"switched_off", "store ClearStage1 Clear\n",
                                 "アンケート/オフ\nタイトル/t\nラスト/l\n", true},
                      NotOffered{"malformed", "store ClearStage1 Clear\n",
                                 "アンケート/オン\nタイトル/t\nチェックボックス/q\nラスト/l\n", true},
                      NotOffered{"no_clear_yet", "", kTwoCheckBoxes, true}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

}  // namespace
}  // namespace vn::test
