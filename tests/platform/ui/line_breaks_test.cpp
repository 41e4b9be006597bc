#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LineBreaks.h"
#include "platform/ui/PhraseModel.h"
#include "platform/ui/Utf8.h"

namespace vn::test {
namespace {

// The text with "|" at each gap of the given kind or better.
std::string Marked(const std::string& text, LineBreak at_least) {
    const std::vector<std::string> characters = Utf8CodePoints(text);
    const std::vector<LineBreak> breaks = LineBreaks(characters);
    std::string out;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && breaks[i] >= at_least) out += "|";
        out += characters[i];
    }
    return out;
}

struct BreakCase {
    const char* text;
    LineBreak at_least;
    const char* marked;
};

class LineBreakTable : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTable, MarksWhereALineMayBreak) {
    EXPECT_EQ(Marked(GetParam().text, GetParam().at_least), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTable,
    ::testing::Values(
        // Phrases end after particles and punctuation; the words of the game's texts stay whole.
        BreakCase{"鍵がかかっている。どこかに鍵はないかな。", LineBreak::Phrase,
                  "鍵が|かかっている。|どこかに|鍵は|ないかな。"},
        BreakCase{"何か描いてあるようだ。", LineBreak::Phrase, "何か|描いてあるようだ。"},
        BreakCase{"持ち物の箱を選んで", LineBreak::Phrase, "持ち物の|箱を|選んで"},
        BreakCase{"ベンチの下に紙切れがある。", LineBreak::Phrase, "ベンチの|下に|紙切れが|ある。"},
        // Where the model would end a phrase inside a word, the dictionary keeps the word.
        BreakCase{"はさみの女の子をタップしよう。", LineBreak::Phrase, "はさみの|女の子を|タップしよう。"},
        // Kinsoku: nothing may start a line with a closing mark, a small kana or "ー", nor end one
        // with "「", even where only a character break is asked for.
        BreakCase{"ちょっと「ヴァルネロ」ー。", LineBreak::Character, "ちょっ|と|「ヴァ|ル|ネ|ロ」ー。"},
        BreakCase{"あ、い！う？え…", LineBreak::Character, "あ、|い！|う？|え…"},
        BreakCase{"Last train, 407", LineBreak::Phrase, "Last |train, |407"}));

struct BadModel {
    const char* json;
    const char* error;
};

class PhraseModelErrors : public ::testing::TestWithParam<BadModel> {};

TEST_P(PhraseModelErrors, ABadModelIsEmptyAndSaysWhy) {
    std::string error;
    PhraseModel model(GetParam().json, error);
    EXPECT_TRUE(model.Empty());
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(model.PhraseStarts({"あ", "い"}), (std::vector<bool>{false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhraseModelErrors,
    ::testing::Values(BadModel{"{\"UW1\": ", "not a JSON object"}, BadModel{"[1, 2]", "not a JSON object"},
                      BadModel{"{\"UW3\": 5}", "UW3 is not an object"},
                      BadModel{"{\"BW1\": {\"あい\": \"x\"}}", "BW1.あい is not a whole number"},
                      BadModel{"{}", "no scores"}));

TEST(PhraseModelTest, ScoresEachGapFromTheCharactersAroundIt) {
    // Two features, each pushing one gap over the base score: -(10 + 10) / 2 = -10.
    std::string error;
    PhraseModel model(R"({"UW3": {"が": 11}, "BW2": {"いう": 9}})", error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(model.PhraseStarts({"鍵", "が", "あ", "い", "う"}),
              (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(model.PhraseStarts({}).empty());
}

}  // namespace
}  // namespace vn::test
