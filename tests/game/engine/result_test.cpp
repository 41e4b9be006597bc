// The result after the last stage: its music and panel, and the close button's way back to the title.
#include "game/engine/GameEngine.h"
#include "game/engine/ResultManager.h"
#include "tests/game/engine/FlowTest.h"

namespace vn::test {
namespace {

class ResultFlow : public FlowTest {};

TEST_F(ResultFlow, ThePanelComesUpToTheEndingMusic) {
    Play("start Result\nwait 1.5\nexpect inactive ResultClose");
    EXPECT_EQ(engine().Audio().CurrentMusic(), "ed3");
    Play("until active ResultClose 4\nexpect text \"全ステージクリア\"");
}

TEST_F(ResultFlow, CloseLightsTwoStarsAndReturnsToTheTitle) {
    Play("start Result\nuntil active ResultClose 6\ntap ResultClose");
    EXPECT_FALSE(Shown("ResultClose"));
    EXPECT_EQ(Played("btn_title"), 1);
    Play("wait 1.1\nexpect active ResultStar_01\nexpect active ResultStar_02\nuntil scene Title 6");
    EXPECT_EQ(Logged("SceneMove: loading Title"), 1);
    Play("until active BtnStart 8");
}

}  // namespace
}  // namespace vn::test
