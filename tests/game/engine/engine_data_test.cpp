// The data the scene engine reads from scenes: story runs and sprite names.
#include <gtest/gtest.h>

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
