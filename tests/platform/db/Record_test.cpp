/*
 * Checks the round trip of a record through the database: creating the table from its description,
 * inserting, and reading rows back into structs. The fixture creates the table anew in a scratch
 * file for each test, so ids start at 1 every time. Most of the weight is on how result columns
 * find their members, which goes by name and leaves unmatched members at their defaults.
 */
#include "platform/db/RecordDescription.h"
#include "tests/platform/db/DbTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;

class RecordTest : public DbTest {
  protected:
    void SetUp() override { ASSERT_TRUE(db.CreateTable(Step::Description()).ok); }
};

TEST_F(RecordTest, CreateTableLaysOutTheColumnsInOrderAndIsIdempotent) {
    // SetUp has already created the table, so this second call is the idempotence check.
    EXPECT_TRUE(db.CreateTable(Step::Description()).ok);

    std::vector<std::string> layout;
    // SQLite's table_info gives name, type, not-null flag, default value and key position in
    // columns 1 to 5; column 4, the default, is left out here.
    for (const auto& row : db.QueryRows("PRAGMA table_info(ProgressDataSource)").rows)
        layout.push_back(DbValueToText(row[1]) + " " + DbValueToText(row[2]) +
                         " notnull=" + DbValueToText(row[3]) + " pk=" + DbValueToText(row[5]));
    EXPECT_THAT(layout, ElementsAre("id INTEGER notnull=0 pk=1", "object_name TEXT notnull=1 pk=0",
                                    "clear_stat TEXT notnull=0 pk=0", "isclear INTEGER notnull=0 pk=0",
                                    "stamp INTEGER notnull=0 pk=0", "weight REAL notnull=0 pk=0"));
}

TEST_F(RecordTest, InsertNumbersRowsInOrderAndQueryReadsEveryMemberBack) {
    std::vector<Step> steps = {
        {0, "St01_GetKey", "AVAILABLE", 9, 9'000'000'000'123, 0.25},
        {0, "St01_UseKey", "USED", 1, -1, -1.5e-7},
        {0, "St02_鍵を使う", "OPEN", 0, 0, 1e300},
    };
    // The rows go in with id 0 and the database numbers them: i = 0 gets id 1, i = 2 gets id 3.
    for (size_t i = 0; i < steps.size(); ++i) {
        DbResult inserted = db.Insert(Step::Description(), steps[i]);
        ASSERT_TRUE(inserted.ok);
        EXPECT_EQ(inserted.changes, 1);
        EXPECT_EQ(inserted.last_insert_id, std::int64_t(i + 1));
        // Set by hand so that the whole-struct comparison below can include the id.
        steps[i].id = int(i + 1);
    }

    auto found = db.Query<Step>("SELECT * FROM ProgressDataSource ORDER BY id");
    ASSERT_TRUE(found.ok);
    EXPECT_EQ(found.rows, steps);
}

struct ByNameCase {
    const char* name;
    const char* sql;
    // An isclear of 9 here means the query left that member alone, since the stored row has 1.
    Step expected;
};

// One stored row {1, "St03_Move", "OPEN", 1, 77, 0.5}, read back through differently shaped results.
const ByNameCase kByName[] = {
    {"Reordered",
     "SELECT weight, stamp, isclear, clear_stat, object_name, id FROM ProgressDataSource",
     {1, "St03_Move", "OPEN", 1, 77, 0.5}},
    {"OneColumnOthersKeepDefaults", "SELECT clear_stat FROM ProgressDataSource", {0, "", "OPEN", 9, 0, 0}},
    {"UnknownColumnsIgnored",
     "SELECT 'x' AS unknown, id, 3 AS other FROM ProgressDataSource",
     {1, "", "", 9, 0, 0}},
    {"TableQualified",
     "SELECT ProgressDataSource.id, ProgressDataSource.stamp FROM ProgressDataSource",
     {1, "", "", 9, 77, 0}},
    {"AliasPicksTheMember",
     "SELECT object_name AS clear_stat FROM ProgressDataSource",
     {0, "", "St03_Move", 9, 0, 0}},
    {"NullKeepsTheDefault",
     "SELECT NULL AS isclear, NULL AS object_name FROM ProgressDataSource",
     {0, "", "", 9, 0, 0}},
    {"TextIntoNumbers",
     "SELECT '12' AS isclear, '5.75' AS weight, 3 AS object_name FROM ProgressDataSource",
     {0, "3", "", 12, 0, 5.75}},
    {"FirstOfDuplicateNamesWins", "SELECT 5 AS id, id FROM ProgressDataSource", {5, "", "", 9, 0, 0}},
};

TEST_F(RecordTest, ColumnsAreMatchedByName) {
    // Stored with id 1 despite the 0 passed in, which is the id the cases expect.
    ASSERT_TRUE(db.Insert(Step::Description(), {0, "St03_Move", "OPEN", 1, 77, 0.5}).ok);
    for (const ByNameCase& c : kByName) {
        SCOPED_TRACE(c.name);
        auto found = db.Query(Step::Description(), c.sql);
        ASSERT_TRUE(found.ok);
        EXPECT_THAT(found.rows, ElementsAre(c.expected));
    }
}

TEST_F(RecordTest, QueryWithParametersAndNoMatchGivesNoRows) {
    ASSERT_TRUE(db.Insert(Step::Description(), {0, "St01_GetKey", "AVAILABLE", 9, 0, 0}).ok);
    // The name matches but the stored isclear is 9, not 1, so both parameters must be bound in
    // order for the row to drop out.
    auto found = db.Query<Step>("SELECT * FROM ProgressDataSource WHERE object_name = ? AND isclear = ?",
                                {"St01_GetKey", 1});
    // No match is still a success; the next test shows the failing counterpart.
    EXPECT_TRUE(found.ok);
    EXPECT_TRUE(found.empty());
}

TEST_F(RecordTest, FailedQueryIsReportedWithoutRows) {
    auto found = db.Query<Step>("SELECT * FROM ProgressDataSorce");
    EXPECT_FALSE(found.ok);
    EXPECT_THAT(found.error, ::testing::HasSubstr("no such table"));
    EXPECT_TRUE(found.empty());
    // The failure leaves exactly one log line, which quotes the misspelt table name.
    EXPECT_THAT(log.Take(), ElementsAre(::testing::HasSubstr("ProgressDataSorce")));
}

}  // namespace
}  // namespace vn::test
