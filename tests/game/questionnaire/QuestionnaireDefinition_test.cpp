/*
 * Feeds questionnaire text to QuestionnaireDefinition::Parse and checks the state, lines and error
 * it returns. Parse works on a plain string, so neither an engine nor a file is needed. Two tables
 * carry further cases: one sets a single line between a valid title and closing line and looks at
 * the parsed question, the other gives a whole text and looks at the state. Tests that index into
 * the lines assert State::On and the count first, since reading past the end of the vector is
 * undefined.
 */
#include "game/questionnaire/QuestionnaireDefinition.h"

#include <gtest/gtest.h>

namespace vn::UIQuestionnaire {
namespace {

using State = QuestionnaireDefinition::State;

constexpr const char* kTwoCheckBoxes =
    "アンケート/オン\n"
    "タイトル/お願い/少しだけ\n"
    "チェックボックス/好きな色は？/赤,青\n"
    "チェックボックス/好きな駅は？/北口,南口,\n"
    "ラスト/ありがとう/また来てね\n";

TEST(QuestionnaireDefinition, ReadsTitleQuestionsAndClosingInFileOrder) {
    const auto def = QuestionnaireDefinition::Parse(kTwoCheckBoxes);
    ASSERT_EQ(def.state, State::On) << def.error;
    // Five lines of text leave four entries: the switch line sets the state and is not kept.
    ASSERT_EQ(def.lines.size(), 4u);
    EXPECT_EQ(def.lines[0].Tag(), kTitleTag);
    EXPECT_EQ(def.lines[0].SubTitle(), "少しだけ");
    EXPECT_EQ(def.lines[1].Answers(), (std::vector<std::string>{"赤", "青"}));
    EXPECT_EQ(def.lines[2].Answers(), (std::vector<std::string>{"北口", "南口"}))
        << "trailing commas are trimmed";
    EXPECT_EQ(def.lines[3].Question(), "ありがとう");
}

struct LineCase {
    const char* what;
    const char* question_line;  // between the title and the closing line
    const char* question;       // what the page shows
    // A line with no answer part yields one empty string, not an empty list, hence the {""} in the
    // table.
    std::vector<std::string> answers;
};

class QuestionLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuestionLines, BecomeThePageText) {
    const std::string text =
        std::string("アンケート/オン\nタイトル/t\n") + GetParam().question_line + "\nラスト/l\n";
    // The switch line is dropped, so the title is entry 0, the line under test entry 1 and the
    // closing line entry 2.
    const auto def = QuestionnaireDefinition::Parse(text);
    ASSERT_EQ(def.state, State::On) << def.error;
    ASSERT_EQ(def.lines.size(), 3u);
    EXPECT_EQ(def.lines[1].Question(), GetParam().question);
    EXPECT_EQ(def.lines[1].Answers(), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    Definition, QuestionLines,
    ::testing::Values(
        LineCase{"dollar is a line break", "入力スペース/一行目$二行目", "一行目\n二行目", {""}},
        LineCase{"leading blanks and a carriage return go", " \t入力スペース/感想\r", "感想", {""}},
        LineCase{"an address in a question survives",
                 "入力スペース/詳しくは https://www.varnelo.example/faq/ へ",
                 "詳しくは https://www.varnelo.example/faq/ へ",
                 {""}},
        LineCase{"an unknown tag is a text page with its answers",
                 "自由記述/ひとこと/a,b",
                 "ひとこと",
                 {"a", "b"}}),
    [](const auto& test_case) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "dollar is a line break"
        // becomes "dollar_is_a_line_break". The cast matters because std::isalnum is undefined for
        // a negative char.
        for (const char* c = test_case.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(QuestionnaireDefinition, CommentsOnlyAtTheStartOfALine) {
    const auto def = QuestionnaireDefinition::Parse(
        "// 管理用のメモ\nアンケート/オン\nタイトル/t\n  // ここも\n入力スペース/q\nラスト/l\n");
    ASSERT_EQ(def.state, State::On) << def.error;
    // Of the six lines, both comments (one of them indented) and the switch are gone.
    EXPECT_EQ(def.lines.size(), 3u);
}

struct StateCase {
    const char* what;
    const char* text;
    State state;
};

class DefinitionStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(DefinitionStates, SayWhetherItIsOffered) {
    const auto def = QuestionnaireDefinition::Parse(GetParam().text);
    EXPECT_EQ(def.state, GetParam().state) << def.error;
    // A definition that is not on must come back without lines, even when the text held readable
    // ones, so no half-read page can be shown.
    if (def.state != State::On) {
        EXPECT_TRUE(def.lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Definition, DefinitionStates,
    ::testing::Values(
        StateCase{"switched_off", "アンケート/オフ\nタイトル/t\n入力スペース/q\nラスト/l\n", State::Off},
        StateCase{"no_switch", "タイトル/t\n入力スペース/q\nラスト/l\n", State::NotSwitchedOn},
        StateCase{"question_without_answers", "アンケート/オン\nタイトル/t\nチェックボックス/q\nラスト/l\n",
                  State::Malformed},
        StateCase{"closing_line_missing", "アンケート/オン\nタイトル/t\n入力スペース/q\n", State::Malformed},
        StateCase{"title_not_first", "アンケート/オン\n入力スペース/q\nタイトル/t\nラスト/l\n",
                  State::Malformed}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

}  // namespace
}  // namespace vn::UIQuestionnaire
