/*
 * Runs QueryManager against real tables for objects, progress steps and per-stage flags. The
 * helpers insert rows, the tests call q_, and results are read back through q_ or by plain SQL.
 * The main path under test is that UpdObjectData records an object's state and also marks one of
 * its steps as done, which moves the hint number that GetNoClearHintno returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DbManager.h"
#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/data/QueryManager.h"
#include "game/data/SaveDataSource.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

// A scene's QueryManager over real tables in the test's data folder.
class QueryManagerTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = engine().Scenes().CreateScene("Stage");
        auto object = std::make_unique<GameObject>("QueryManager");
        db_ = object->AddComponent<DbManager>();
        q_ = object->AddComponent<QueryManager>();
        q_->dbManager = db_;
        // The scene takes ownership of the object here. db_ and q_ are plain pointers to its
        // components and stay valid because only the unique_ptr moves.
        scene->AddRoot(std::move(object));
        ASSERT_TRUE(db().CreateTable(ObjectDataSource::Description()).ok);
        ASSERT_TRUE(db().CreateTable(ProgressDataSource::Description()).ok);
        ASSERT_TRUE(db().CreateTable(SaveDataSource::Description()).ok);
    }

    Database& db() { return db_->Db(); }
    // The ASSERT in this helper and in Step ends only the helper, not the calling test, which runs
    // on with the failure recorded.
    void Object(const std::string& name, const std::string& section = "", const std::string& action = "",
                const std::string& trigger = "") {
        ObjectDataSource row;
        row.name = name;
        row.section_data = section;
        row.action_data = action;
        row.trigger_data = trigger;
        ASSERT_TRUE(db().Insert(ObjectDataSource::Description(), row).ok);
    }
    void Step(const std::string& name, const std::string& clear_stat, int hint_no, int stage = 1) {
        ProgressDataSource row;
        row.object_name = name;
        row.clear_stat = clear_stat;
        // 9 stands for a step still open; recording turns it into 1.
        row.isclear = 9;
        row.hint_no = hint_no;
        row.stage_no = stage;
        ASSERT_TRUE(db().Insert(ProgressDataSource::Description(), row).ok);
    }
    std::string Column(const std::string& sql) { return db().QueryScalar(sql).value_or("none"); }

    DbManager* db_ = nullptr;
    QueryManager* q_ = nullptr;
};

TEST_F(QueryManagerTest, EachRecordMarksTheObjectsEarliestOpenStep) {
    // Open steps have hints 3 and 5 for X and 7 for Y. Recording X twice closes 3, then 5, so the
    // next hint becomes 5, then 7, and the marks read "119". Once Y is recorded nothing is open
    // and the answer is 0, as it is for stage 2, which has no steps.
    Object("X");
    Object("Y");
    Step("X", "AVAILABLE", 3);
    Step("X", "USED", 5);
    Step("Y", "OPEN", 7);
    EXPECT_EQ(q_->GetNoClearHintno(1), 3);
    q_->UpdObjectData("X", "AVAILABLE");
    EXPECT_EQ(q_->GetNoClearHintno(1), 5);
    q_->UpdObjectData("X", "USED");
    EXPECT_EQ(q_->GetNoClearHintno(1), 7);
    EXPECT_EQ(Column("SELECT group_concat(isclear, '') FROM ProgressDataSource"), "119");
    q_->UpdObjectData("Y", "OPEN");
    EXPECT_EQ(q_->GetNoClearHintno(1), 0);
    EXPECT_EQ(q_->GetNoClearHintno(2), 0);

    // With no open step left, recording still changes the object's state and leaves the marks
    // alone.
    q_->UpdObjectData("X", "OPEN");
    EXPECT_EQ(q_->GetObjectData("X"), "OPEN");
    EXPECT_EQ(Column("SELECT group_concat(isclear, '') FROM ProgressDataSource"), "111");
}

TEST_F(QueryManagerTest, AStepCountsAsDoneWhenItsObjectAlreadyStandsInItsState) {
    Object("X");
    Step("X", "OPEN", 1);
    Step("Z", "OPEN", 2);  // no object row: the join never offers it
    // Plain SQL sets the state without marking the step, so isclear is still 9. The query must
    // leave the step out because its clear_stat equals the object's stat.
    ASSERT_TRUE(db().Execute("UPDATE ObjectDataSource SET stat = 'OPEN'").ok);
    EXPECT_EQ(q_->GetNoClearHintno(1), 0);
}

TEST_F(QueryManagerTest, ResetClearsStatesAndMarksButKeepsUnlocks) {
    Object("X");
    Step("X", "AVAILABLE", 4);
    // Both steps share hint number 4, so one unlock call reaches both rows. Each "911" below is
    // isclear back at 9, followed by is_hint and is_answer kept at 1.
    Step("X", "USED", 4);
    q_->UpdObjectData("X", "AVAILABLE");
    q_->UpdProgressHint(4);
    q_->UpdProgressAnswer(4);
    q_->UpdObjectDataReset();
    EXPECT_EQ(q_->GetObjectData("X"), "");
    EXPECT_EQ(Column("SELECT group_concat(isclear || is_hint || is_answer, ' ') FROM ProgressDataSource"),
              "911 911");
    EXPECT_EQ(q_->GetProgressHint(4), 1);
    EXPECT_EQ(q_->GetProgressAnswer(4), 1);
    // A hint number that no step has reads as 9.
    EXPECT_EQ(q_->GetProgressHint(8), 9);
    EXPECT_EQ(q_->GetProgressAnswer(8), 9);
}

TEST_F(QueryManagerTest, NamesAndTagsAreDataNotStatementText) {
    // These names contain quotes and SQL. Pasted into a statement, "x' OR '1'='1" would match
    // every row and change "Other" as well; passed as data, each name matches only itself.
    for (const std::string name : {"St01_Bob's", "x' OR '1'='1", "\"; DROP TABLE ObjectDataSource; --"}) {
        Object(name, name);
        Step(name, "OPEN", 1);
    }
    Object("Other");
    q_->UpdObjectData("x' OR '1'='1", "OPEN");
    q_->UpdObjectData("St01_Bob's", "USED");
    EXPECT_EQ(q_->GetObjectData("St01_Bob's"), "USED");
    EXPECT_EQ(q_->GetObjectData("x' OR '1'='1"), "OPEN");
    EXPECT_EQ(q_->GetObjectData("Other"), "");
    EXPECT_EQ(q_->GetObjectData("missing"), std::nullopt);
    EXPECT_EQ(q_->GetProgressData("St01_Bob's"), "OPEN");
    EXPECT_EQ(q_->GetProgressData("missing"), std::nullopt);
    EXPECT_EQ(q_->GetObjectWithSection("\"; DROP TABLE ObjectDataSource; --").size(), 1u);
    // The three odd names plus "Other" make four, so the table was not dropped.
    EXPECT_EQ(q_->GetObjectDataAll().size(), 4u);
}

TEST_F(QueryManagerTest, LookupsByTagUndoTheSheetsEscapes) {
    Object("A", "Sc00", "Get", "item_key_01@Sc00_Bag");
    Object("B", "Sc00", "Use", "say \"\"hi\"\"@twice");
    Object("C", "Sc01", "Get", "plain");
    const auto section = q_->GetObjectWithSection("Sc00");
    ASSERT_EQ(section.size(), 2u);
    // Lookups by section or action turn "@" into a comma and a doubled quote into a single one.
    EXPECT_EQ(section[0].trigger_data, "item_key_01,Sc00_Bag");
    EXPECT_EQ(section[1].trigger_data, "say \"hi\",twice");
    const auto action = q_->GetObjectWithAction("Get");
    ASSERT_EQ(action.size(), 2u);
    EXPECT_EQ(action[1].name, "C");
    // GetObjectWithNone returns the text as stored, with its "@" still in place.
    EXPECT_EQ(q_->GetObjectWithNone()[0].trigger_data, "item_key_01@Sc00_Bag");
}

TEST_F(QueryManagerTest, ARepeatedNameKeepsItsFirstStateInTheMap) {
    Object("X");
    Object("X");
    // Only the first of the two rows gets a state. The map has room for one "X", and the later row
    // with its empty state must not overwrite "OPEN".
    ASSERT_TRUE(db().Execute("UPDATE ObjectDataSource SET stat = 'OPEN' WHERE id = 1").ok);
    const auto all = q_->GetObjectDataAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.at("X"), "OPEN");
}

TEST_F(QueryManagerTest, StageFlagsAreSetAndReadPerStage) {
    for (int stage = 1; stage <= 3; ++stage) {
        SaveDataSource row;
        row.stage = stage;
        ASSERT_TRUE(db().Insert(SaveDataSource::Description(), row).ok);
    }
    // The second argument counts from 1. Hints 1 and 3 give {1, 0, 1}, while 4 is out of range and
    // changes nothing; the same goes for answer 0 below.
    q_->SetHintFlg(2, 1);
    q_->SetHintFlg(2, 3);
    q_->SetHintFlg(2, 4);
    q_->SetAnserFlg(2, 2);
    q_->SetAnserFlg(2, 0);
    q_->SetStageClearFlg(3);
    q_->SethortStoryFlg(1);
    EXPECT_EQ(q_->GetHintFlg(2), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(q_->GetHintFlg(1), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(q_->GetAnswerFlg(2), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(q_->GetStageClearFlg(3), 1);
    EXPECT_EQ(q_->GetStageClearFlg(2), 0);
    EXPECT_EQ(q_->GetShortStoryFlg(1), 1);
    // Slot n - 1 belongs to stage n, so stage 3 sets clears[2]. The array has 20 slots even though
    // only three rows exist.
    std::array<int, 20> clears{};
    clears[2] = 1;
    EXPECT_EQ(q_->GetAllStageClearFlg(), clears);
    // A stage without a row reads as not cleared.
    EXPECT_EQ(q_->GetStageClearFlg(9), 0);
}

}  // namespace
}  // namespace vn
