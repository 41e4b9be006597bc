// Moving between the screens of the room, and the one move stage 3 records.
#include "game/engine/ScreenManager.h"
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

class Screens : public StageContentTest {
  protected:
    // The reference is fetched through Game() on each call, so it follows the stage that is
    // currently loaded.
    ScreenManager& Room() { return *Game()->screen; }
    Vec3 At(const std::string& path) { return engine().Scenes().FindObject(path)->transform.LocalPosition(); }
};

TEST_F(Screens, TheMoveWordsShowOnlyTheirNeighbour) {
    struct Case {
        int from;
        const char* move;
        int to;
    };
    // The test stage has screens 0 and 1. Left leads from 0 to 1 and right back; at either end the
    // word changes nothing. A number jumps to that screen, and "2" or an unknown word leaves the
    // screen as it was.
    const Case cases[] = {
        {0, "left", 1}, {1, "left", 1}, {1, "right", 0},    {0, "right", 0}, {0, "center", 0},
        {1, "1", 1},    {1, "0", 0},    {0, "upstairs", 0}, {0, "2", 0},
    };
    StartStage("TestStage");
    for (const Case& c : cases) {
        // A number as the move word puts the room on the starting screen, so no case depends on
        // where the last one ended.
        Game()->LocationMove(std::to_string(c.from));
        Game()->LocationMove(c.move);
        EXPECT_EQ(Room().now_screen, c.to) << c.move << " from screen " << c.from;
    }
}

TEST_F(Screens, ThereAndBackPutsBothScreensWhereTheyStarted) {
    StartStage("TestStage");
    // Both positions are taken before the first move, because the screens trade places: after it
    // Room1 stands where Room0 was, and the other way round.
    const Vec3 room0 = At("Rooms/Room0"), room1 = At("Rooms/Room1");
    Play("tap BtnMoveLeft\nexpect active BtnMoveRight\nexpect inactive BtnMoveLeft");
    EXPECT_EQ(At("Rooms/Room1"), room0) << "screen 1 takes the centre";
    EXPECT_EQ(At("Rooms/Room0"), room1);
    EXPECT_EQ(Room().prev_screen, 0);
    Play("tap BtnMoveRight\nexpect active BtnMoveLeft");
    EXPECT_EQ(At("Rooms/Room0"), room0);
    EXPECT_EQ(At("Rooms/Room1"), room1);
    EXPECT_EQ(Played("btn_move"), 2);
}

TEST_F(Screens, StageThreeRecordsItsSecondScreenOnce) {
    StartStage("Stage03");
    ASSERT_EQ(GameEngine::stage_num(), 3);
    ForgetLog();
    // Screen 1 is entered twice here, yet only one UPDATE may be logged.
    Play("tap BtnMoveLeft\ntap BtnMoveRight\ntap BtnMoveLeft");
    EXPECT_EQ(Game()->st03Move_flg, 1);
    EXPECT_EQ(Logged("UpdObjectData query === UPDATE ObjectDataSource"), 1);
    // The row is read back through a connection of its own, so the check covers what was stored
    // and not just the flag in memory.
    Database db = Database::Open(DbManager::DatabasePath());
    EXPECT_EQ(db.QueryScalar("SELECT stat FROM ObjectDataSource WHERE name = 'St03_Move'"), "OPEN");
}

TEST_F(Screens, OtherStagesRecordNoMove) {
    StartStage("Stage08");
    ForgetLog();
    // The same move to the left as in stage 3, but here neither the flag nor the table may change.
    Play("tap BtnMoveLeft");
    EXPECT_EQ(Game()->st03Move_flg, 0);
    EXPECT_EQ(Logged("UpdObjectData"), 0);
}

TEST_F(Screens, AStageNameWithoutANumberIsNoStage) {
    StartStage("TestStage");
    // TestStage holds no number, so the result is -1 and the lack is logged.
    EXPECT_EQ(GameEngine::stage_num(), -1);
    EXPECT_EQ(Logged("has no stage number"), 1);
}

}  // namespace
}  // namespace vn::test
