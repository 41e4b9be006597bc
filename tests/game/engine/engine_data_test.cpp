// The data the scene engine reads from scenes and packaged files: story runs, hint files, sprite names.
#include <gtest/gtest.h>

#include "game/engine/HintTextSource.h"
#include "game/engine/SpriteArt.h"
#include "game/engine/StoryEvent.h"

namespace vn::test {
namespace {

TEST(StoryEvent, LineIndicesCountTheEndOfEachRun) {
    StoryEvent event;
    event.runs = {{"a", "b"}, {"c"}};
    struct Case {
        int index;
        const char* line;  // nullptr: an end entry or outside the event
    };
    for (const Case c : {Case{0, "a"}, Case{1, "b"}, Case{2, nullptr}, Case{3, "c"}, Case{4, nullptr},
                         Case{5, nullptr}, Case{-1, nullptr}}) {
        const auto line = event.Line(c.index);
        if (c.line)
            EXPECT_EQ(line, c.line) << c.index;
        else
            EXPECT_FALSE(line) << c.index;
    }
    EXPECT_TRUE(event.IsEnd(2));
    EXPECT_FALSE(event.IsEnd(3));
}

TEST(HintTextSource, PiecesBecomeKeysAndValues) {
    struct Case {
        const char* name;
        const char* text;
        const char* stem;
        const char* value;
    };
    const Case cases[] = {
        {"plain", "hint_03＝鞄を見る＝#", "hint", "鞄を見る"},
        {"key line feeds dropped", "\r\nhint_03＝鞄を見る＝#", "hint", "鞄を見る"},
        {"0x0A is a line feed", "answer_03＝一行目0x0A二行目＝#", "answer", "一行目\n二行目"},
        {"trailing line feeds dropped", "answer_03＝答え\n\n＝#", "answer", "答え"},
        {"comments skipped", "//hint_03＝古い＝#hint_03＝新しい＝#", "hint", "新しい"},
        {"a later key wins", "hint_03＝一＝#hint_03＝二＝#", "hint", "二"},
        {"no equals sign", "ヒントなし#", "hint", "None"},
        {"empty piece stops", "#hint_03＝届かない＝#", "hint", "None"},
        {"other stage", "hint_04＝別のステージ＝#", "hint", "None"},
    };
    for (const Case& c : cases) {
        HintTextSource source;
        source.splittags = {"#"};
        source.stageid = 3;
        source.Parse(c.name, c.text);
        EXPECT_EQ(source.GetData(c.stem), c.value) << c.name;
    }
}

TEST(SpriteArt, ANameSwitchKeepsTheFolderAndFileType) {
    Sprite sprite;
    sprite.art = "test/btn_overyes_02.svg";
    EXPECT_EQ(SpriteName(sprite), "btn_overyes_02");
    SetSpriteName(sprite, "btn_overyes_01");
    EXPECT_EQ(sprite.art, "test/btn_overyes_01.svg");
    sprite.art = "";
    SetSpriteName(sprite, "stage_num_03");
    EXPECT_EQ(sprite.art, "stage_num_03.svg");
}

}  // namespace
}  // namespace vn::test
