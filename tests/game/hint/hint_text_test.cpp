// The packaged hint files: pieces cut at the separators, "key＝value＝" each, read per stage.
#include <gtest/gtest.h>

#include "game/hint/HintTextDL.h"

namespace vn::test {
namespace {

TEST(HintTextDL, PiecesBecomeKeysAndValues) {
    struct Case {
        const char* name;
        const char* text;
        const char* stem;
        const char* value;
    };
    // In the plain case the cut at "#" leaves "hint_03＝鞄を見る＝", and the full-width equals signs
    // then part the key from the value. Stage 3 turns the stem "hint" into "hint_03". A key that
    // is not found gives the text "None", not an empty string.
    const Case cases[] = {
        {"plain", "hint_03＝鞄を見る＝#", "hint", "鞄を見る"},
        {"key line feeds dropped", "\r\nhint_03＝鞄を見る＝#", "hint", "鞄を見る"},
        {"0x0A is a line feed", "answer_03＝一行目0x0A二行目＝#", "answer", "一行目\n二行目"},
        {"trailing line feeds dropped", "answer_03＝答え\n\n＝#", "answer", "答え"},
        {"comments skipped", "//hint_03＝古い＝#hint_03＝新しい＝#", "hint", "新しい"},
        {"a later key wins", "hint_03＝一＝#hint_03＝二＝#", "hint", "二"},
        {"no equals sign", "ヒントなし#", "hint", "None"},
        {"other stage", "hint_04＝別のステージ＝#", "hint", "None"},
        {"no closing equals sign", "hint_03＝最後まで", "hint", "最後まで"},
        {"a final newline after the last piece", "hint_03＝鞄を見る＝#\n", "hint", "鞄を見る"},
        {"blank lines between pieces", "hint_03＝鞄を見る＝#\r\n \n#answer_03＝開ける＝#", "hint", "鞄を見る"},
    };
    for (const Case& c : cases) {
        // A new source for each case keeps keys of the case before from answering. The separators
        // must be set before Parse, which cuts with them.
        HintTextDL source;
        source.splittags = {"#"};
        source.stageid = 3;
        source.Parse(c.name, c.text);
        EXPECT_EQ(source.GetData(c.stem), c.value) << c.name;
    }
}

TEST(HintTextDL, AnEmptyOrSlashPieceIsSkippedAndTheRestOfTheFileStillRead) {
    // The texts put an empty piece first, a lone slash in the middle, and an empty piece after a
    // comment; reading must not stop at any of them.
    for (const char* text :
         {"#hint_03＝届く＝#", "hint_01＝一＝#/#hint_03＝届く＝#", "//メモ##hint_03＝届く＝"}) {
        HintTextDL source;
        source.splittags = {"#"};
        source.stageid = 3;
        source.Parse("hint01.txt", text);
        EXPECT_EQ(source.GetData("hint"), "届く") << text;
    }
}

TEST(HintTextDL, TheStageNumberHasAtLeastTwoDigits) {
    HintTextDL source;
    source.splittags = {"#", "@"};
    source.stageid = 12;
    source.Parse("hint01.txt", "hint_12＝十二＝@hint_120＝違う＝#");
    EXPECT_EQ(source.GetData("hint"), "十二");
    // The stage number may change after Parse, since the pieces of all stages are kept and the key
    // is built on request. Stage 12 must match "hint_12" whole and not the start of "hint_120".
    source.stageid = 120;
    EXPECT_EQ(source.GetData("hint"), "違う");
}

}  // namespace
}  // namespace vn::test
