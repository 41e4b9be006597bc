/*
 * Checks the scope-bound transaction: rows written while it is open stay after Commit and vanish
 * if the scope ends without one. The tests seed rows, end the transaction one way or another, then
 * count what is left. They also cover a failing statement and a second transaction opened inside
 * the first.
 */
#include "platform/db/Transaction.h"

#include "tests/platform/db/DbTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TransactionTest : public DbTest {
  protected:
    void SetUp() override { ASSERT_TRUE(db.CreateTable(Step::Description()).ok); }
    void Seed(int rows) {
        for (int i = 0; i < rows; ++i)
            ASSERT_TRUE(db.Insert(Step::Description(), {0, "St01_Row" + std::to_string(i), "OPEN"}).ok);
    }
};

TEST_F(TransactionTest, EndingTheScopeWithoutCommitRollsBack) {
    {
        Transaction transaction(db);
        EXPECT_TRUE(transaction.Active());
        Seed(3);
        EXPECT_EQ(Count("ProgressDataSource"), 3);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Count("ProgressDataSource"), 0);
}

TEST_F(TransactionTest, CommittedSeedOfManyRowsIsKeptAcrossReopen) {
    {
        Transaction transaction(db);
        Seed(500);
        EXPECT_TRUE(transaction.Commit());
        EXPECT_FALSE(transaction.Active());
        // A second Commit reports false, as the transaction has already ended.
        EXPECT_FALSE(transaction.Commit());
    }
    // Reopening the same file shows that the rows reached it and weren't just held by the old
    // connection.
    db = Database::Open(File());
    EXPECT_EQ(Count("ProgressDataSource"), 500);
    EXPECT_EQ(db.QueryScalar("SELECT max(id) FROM ProgressDataSource"), "500");
}

TEST_F(TransactionTest, AFailedStatementInsideDoesNotEndIt) {
    Transaction transaction(db);
    Seed(1);
    // Null in a NOT NULL column fails this statement alone; the rows seeded before and after it
    // are both committed, hence the count of 2.
    EXPECT_FALSE(db.Execute("INSERT INTO ProgressDataSource (object_name) VALUES (?)", {nullptr}).ok);
    Seed(1);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("NOT NULL")));
    EXPECT_TRUE(db.InTransaction());
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(Count("ProgressDataSource"), 2);
}

TEST_F(TransactionTest, ASecondOneWhileOpenStaysInactiveAndLeavesTheFirstAlone) {
    Transaction outer(db);
    Seed(2);
    {
        Transaction inner(db);
        EXPECT_FALSE(inner.Active());
        // Neither this refused Commit nor the end of the inner scope touches the outer
        // transaction.
        EXPECT_FALSE(inner.Commit());
    }
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("already open")));
    EXPECT_TRUE(db.InTransaction());
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(Count("ProgressDataSource"), 2);
}

}  // namespace
}  // namespace vn::test
