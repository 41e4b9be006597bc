/*
 * Runs the SQLite wrapper against a real database file: binding, error reports, conversions and
 * opening. DatabaseTest starts each test with a Tag table holding (1, a) and (2, b), and the
 * expected counts and names build on those two rows. A failed call must both return a failed
 * result and write one log line, which the tests collect with log.Take(); taking the lines also
 * empties the log for the next check.
 */
#include "platform/db/Database.h"

#include <limits>

#include "tests/platform/db/DbTest.h"

namespace vn::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class DatabaseTest : public DbTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(db.IsValid());
        ASSERT_TRUE(db.CreateTable(kTags).ok);
        ASSERT_TRUE(db.Insert(kTags, {1, "a"}).ok);
        ASSERT_TRUE(db.Insert(kTags, {2, "b"}).ok);
    }
};

TEST_F(DatabaseTest, EveryParameterTypeIsBoundAndReadBackTyped) {
    // The smallest 64-bit value would be damaged by a pass through a 32-bit integer. The last
    // column asks SQLite itself for the type, which shows that the 7 arrived as an integer and not
    // as text.
    const std::int64_t big = std::numeric_limits<std::int64_t>::min();
    DbRows rows = db.QueryRows("SELECT ?, ?, ?, ?, ?, typeof(?)", {nullptr, 7, big, 0.5, "テキスト", 7});
    ASSERT_TRUE(rows.ok);
    EXPECT_THAT(rows.rows, ElementsAre(ElementsAre(DbValue(nullptr), DbValue(std::int64_t{7}), DbValue(big),
                                                   DbValue(0.5), DbValue("テキスト"), DbValue("integer"))));
}

// Each of these goes in as a parameter and must come out as exactly one row with exactly that text.
const std::string kHostileNames[] = {
    "O'Brien", "St01_Key'); DROP TABLE Tag; --", "' OR '1'='1", "\" OR 1=1 --", "?", "名前'と\"引用\"",
    "",        std::string("nul\0inside", 10),
};

TEST_F(DatabaseTest, ParametersWithQuotesAndSqlStayData) {
    int id = 10;
    for (const std::string& name : kHostileNames) {
        SCOPED_TRACE(name);
        // Ids start at 10 to stay clear of the two rows from SetUp. One name contains a zero byte,
        // so text has to be bound and read back by its length and not as a C string.
        ASSERT_TRUE(db.Insert(kTags, {id++, name}).ok);
        auto found = db.Query(kTags, "SELECT * FROM Tag WHERE name = ?", {name});
        ASSERT_THAT(found.rows, SizeIs(1));
        EXPECT_EQ(found[0].name, name);
    }
    // The two starting rows plus the eight names. The count also shows that the table survived the
    // DROP TABLE text.
    EXPECT_EQ(Count("Tag"), 2 + int(std::size(kHostileNames)));
}

struct FailureCase {
    const char* name;
    const char* sql;
    std::vector<DbValue> params;
    const char* message;
};

// The first five messages come from SQLite. The last four are conditions the wrapper has to detect
// itself: SQLite compiles just the first statement of a text, accepts text with no statement in
// it, and treats an unbound parameter as NULL.
const FailureCase kFailures[] = {
    {"Unique", "INSERT INTO Tag (id, name) VALUES (?, ?)", {3, "a"}, "UNIQUE constraint failed: Tag.name"},
    {"NotNull",
     "INSERT INTO Tag (id, name) VALUES (?, ?)",
     {3, nullptr},
     "NOT NULL constraint failed: Tag.name"},
    {"PrimaryKey", "INSERT INTO Tag (id, name) VALUES (?, ?)", {1, "c"}, "UNIQUE constraint failed: Tag.id"},
    {"Syntax", "SELEC name FROM Tag", {}, "syntax error"},
    {"NoSuchTable", "UPDATE Tags SET name = ?", {"x"}, "no such table: Tags"},
    {"TooFewParameters", "SELECT * FROM Tag WHERE id = ? AND name = ?", {1}, "takes 2 parameters, given 1"},
    {"TooManyParameters", "SELECT * FROM Tag", {1}, "takes 0 parameters, given 1"},
    {"TwoStatements", "DELETE FROM Tag; DROP TABLE Tag", {}, "more than one statement"},
    {"NoStatement", "  -- nothing here", {}, "no statement"},
};

TEST_F(DatabaseTest, FailedStatementsAreReportedAndLoggedWithTheirSql) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        DbResult result = db.Execute(c.sql, c.params);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr(c.message));
        EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr(c.message), HasSubstr(c.sql))));
    }
    // The table must be exactly as SetUp left it. In particular, the DELETE in front of the second
    // statement must not have run before the text was refused.
    EXPECT_EQ(db.QueryScalar("SELECT group_concat(name) FROM (SELECT name FROM Tag ORDER BY id)"), "a,b");
}

TEST_F(DatabaseTest, ExecuteReportsChangedRows) {
    DbResult updated = db.Execute("UPDATE Tag SET name = name || ?", {"!"});
    EXPECT_TRUE(updated.ok);
    EXPECT_EQ(updated.changes, 2);
    // No row has id 99, so the statement succeeds with 0 changes; ok and changes answer different
    // questions.
    EXPECT_EQ(db.Execute("UPDATE Tag SET name = ? WHERE id = ?", {"z", 99}).changes, 0);
    EXPECT_EQ(db.Execute("SELECT * FROM Tag").changes, 0);
}

TEST_F(DatabaseTest, CachedStatementsRebindEachCall) {
    const char* sql = "SELECT name FROM Tag WHERE id = ?";
    EXPECT_EQ(db.QueryScalar(sql, {1}), "a");
    EXPECT_EQ(db.QueryScalar(sql, {2}), "b");
    EXPECT_FALSE(db.Execute(sql).ok);  // a leftover binding from before must not fill in
    EXPECT_THAT(log.Take(), SizeIs(1));
    // The failed call must not spoil the cached statement for the next one.
    EXPECT_EQ(db.QueryScalar(sql, {1}), "a");
}

TEST_F(DatabaseTest, QueryScalarGivesTheFirstCellAsText) {
    // An empty result has three causes here: no row, a NULL cell and a failed statement. Just the
    // failed one is logged, as the check after the loop shows. 2.0 keeps its decimal point because
    // it is a real number.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"SELECT count(*) FROM Tag", "2"},
        {"SELECT name FROM Tag ORDER BY id DESC", "b"},
        {"SELECT name FROM Tag WHERE id = 42", std::nullopt},
        {"SELECT NULL", std::nullopt},
        {"SELECT 2.0", "2.0"},
        {"SELECT 'ヴァルネロ', 1", "ヴァルネロ"},
        {"SELECT * FROM Nowhere", std::nullopt},
    };
    for (const auto& [sql, expected] : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(db.QueryScalar(sql), expected);
    }
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Nowhere")));
}

// Our conversions fill record members; SQLite's own casts are the reference they must agree with.
TEST_F(DatabaseTest, ValueConversionsAgreeWithSqlite) {
    // 0.1 + 0.2 differs from 0.3 in its last bits, so it tests how many digits the text keeps.
    // 1e300 * 1e10 overflows to infinity.
    for (double d :
         {0.1, 2.0, -0.0, 100.0, 1e15, 1e16, 1e20, 1e-5, -3.5e-7, 0.1 + 0.2, 1.0 / 3, 1e300 * 1e10}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(db.QueryScalar("SELECT CAST(? AS TEXT)", {d}), DbValueToText(d));
    }
    for (const char* text : {"12abc", " 7", "+4", "abc", "1.9", "-2e3", ".5", "5.", "1e", "1e+", "-.e1",
                             " \t3.25x", "", "-0", "99999999999999999999", "1e999", "0x10", "inf", "nan"}) {
        SCOPED_TRACE(text);
        auto cast = db.QueryScalar("SELECT CAST(? AS INTEGER)", {text});
        // SQLite converts the longest leading part that reads as a number: "12abc" gives 12 and
        // "abc" gives 0. The two casts can differ for one text: "-2e3" is -2 as an integer, where
        // the exponent is not read, but -2000 as a real.
        EXPECT_EQ(cast, std::to_string(DbValueToInt64(std::string(text))));
        auto real = db.QueryRows("SELECT CAST(? AS REAL)", {text});
        ASSERT_THAT(real.rows, SizeIs(1));
        EXPECT_EQ(std::get<double>(real.rows[0][0]), DbValueToDouble(std::string(text)));
    }
}

TEST_F(DatabaseTest, DataSurvivesReopen) {
    // Replacing the database drops the first connection, so the second has to find the rows in the
    // file.
    db = Database();
    Database reopened = Database::Open(File());
    EXPECT_EQ(reopened.QueryScalar("SELECT name FROM Tag WHERE id = ?", {2}), "b");
}

class DatabaseOpenTest : public FileTest {};

TEST_F(DatabaseOpenTest, CreatesTheFile) {
    const fs::path file = scratch / "new.db";
    Database db = Database::Open(file);
    EXPECT_TRUE(db.IsValid());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(DatabaseOpenTest, FailureGivesAnInvalidDatabaseThatRefusesEverySafely) {
    // The text is longer than SQLite's 100-byte header, so it is refused for its content and not
    // its length. SQLite does not read the file on opening alone, so Open must touch it for the
    // error to appear there.
    const std::string garbage = "this is a settings file, not a database. " + std::string(4096, '#');
    WriteFile(scratch / "garbage.db", garbage);
    const std::pair<fs::path, const char*> cases[] = {
        {scratch / "missing" / "folder" / "game.db", "unable to open"},
        {scratch / "garbage.db", "not a database"},
        {scratch.Path(), "unable to open"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        Database db = Database::Open(path);
        EXPECT_FALSE(db.IsValid());
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(message)));

        EXPECT_FALSE(db.Execute("CREATE TABLE t (x)").ok);
        EXPECT_FALSE(db.CreateTable(kTags).ok);
        EXPECT_FALSE(db.QueryRows("SELECT 1").ok);
        EXPECT_FALSE(db.Query(kTags, "SELECT * FROM Tag").ok);
        EXPECT_EQ(db.QueryScalar("SELECT 1"), std::nullopt);
        EXPECT_FALSE(db.InTransaction());
        // Five lines for six calls: InTransaction just answers false, and the other five each log
        // their refusal.
        EXPECT_THAT(log.Take(), SizeIs(5));
    }
    // A file that is not a database must be left byte for byte as it was.
    EXPECT_EQ(ReadFile(scratch / "garbage.db"), garbage);
}

}  // namespace
}  // namespace vn::test
