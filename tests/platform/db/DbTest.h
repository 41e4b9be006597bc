/*
 * Gives the db tests a database opened on a real file and two record types to store in it. The
 * database is opened while the fixture is being constructed, so a derived SetUp can already create
 * tables. Each record type is a plain struct paired with a description that ties its members to
 * column names.
 */
#pragma once
#include "platform/db/Database.h"
#include "tests/platform/store/FileTest.h"

namespace vn::test {

// A real database file in a scratch folder, with the two record types the db tests share.
class DbTest : public FileTest {
  protected:
    fs::path File() const { return scratch / "game.db"; }
    // A query that gives no value counts as -1, so a failed count can't pass for an empty table.
    int Count(const std::string& table) {
        return std::stoi(db.QueryScalar("SELECT count(*) FROM " + table).value_or("-1"));
    }

    Database db = Database::Open(File());
};

struct Step {
    int id = 0;
    std::string object_name;
    std::string clear_stat;
    int isclear = 9;  // a non-zero default shows which members a query left alone
    std::int64_t stamp = 0;
    double weight = 0;

    // Compares member by member, the double exactly.
    bool operator==(const Step&) const = default;
    // Built on the first call; later calls share that one object.
    static const RecordDescription<Step>& Description() {
        static const RecordDescription<Step> description(
            "ProgressDataSource",
            {Column("id", &Step::id, ColumnFlags::PrimaryKey | ColumnFlags::AutoIncrement),
             Column("object_name", &Step::object_name, ColumnFlags::NotNull),
             Column("clear_stat", &Step::clear_stat), Column("isclear", &Step::isclear),
             Column("stamp", &Step::stamp), Column("weight", &Step::weight)});
        return description;
    }
};

struct Tag {
    int id = 0;
    std::string name;
};

inline const RecordDescription<Tag> kTags("Tag", {Column("id", &Tag::id, ColumnFlags::PrimaryKey),
                                                  Column("name", &Tag::name,
                                                         ColumnFlags::NotNull | ColumnFlags::Unique)});

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Step.
inline void PrintTo(const Step& s, std::ostream* os) {
    *os << "{" << s.id << ", " << s.object_name << ", " << s.clear_stat << ", " << s.isclear << ", "
        << s.stamp << ", " << s.weight << "}";
}

}  // namespace vn::test
