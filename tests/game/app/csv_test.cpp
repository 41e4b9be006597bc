/*
 * Pins down two different readers of comma-separated text and the seeding that uses one of their
 * rule sets. CSVReader honours quotes, so a quoted comma or line break stays in its field, while
 * SeedSplitter cuts at every comma and break and only then strips quotes. The last fixture passes
 * whole sheets to HttpCsvLoader over real tables and reads the rows back with SQL, so splitting,
 * type conversion, skipped lines and completion callbacks are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/CSVReader.h"
#include "game/app/HttpCsvLoader.h"
#include "game/app/SeedSplitter.h"
#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/data/SaveDataSource.h"
#include "tests/game/app/BootTest.h"

namespace vn {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ParseCase {
    const char* name;
    std::string text;
    Rows rows;
};

class ParseCsvTest : public ::testing::TestWithParam<ParseCase> {};

// Whole rows are compared, so a surplus empty field or row fails as well as a wrong text.
TEST_P(ParseCsvTest, GivesTheRowsOfTheText) {
    EXPECT_EQ(CSVReader().ParseCSV(GetParam().text), GetParam().rows);
}

// The first row is treated differently from later ones: " a" keeps its space and a leading line
// break gives a row with one empty field, while later rows lose leading white space, the
// full-width space U+3000 included, and blank lines with it. Quotes may open in mid-field:
// ab"c,d"e reads as abc,de.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCsvTest,
    ::testing::Values(
        ParseCase{"QuotedCommaStaysInItsField", "a,\"b,c\",d\r\ne", {{"a", "b,c", "d"}, {"e"}}},
        ParseCase{"DoubledQuoteInsideQuotesIsOne", "\"x\"\"y\"", {{"x\"y"}}},
        ParseCase{"TrailingCommaAddsAnEmptyField", "a,b,", {{"a", "b", ""}}},
        ParseCase{"FinalLineFeedAddsNoRow", "a,b\nc\n", {{"a", "b"}, {"c"}}},
        ParseCase{"BareCarriageReturnsEndRows", "a\rb\rc", {{"a"}, {"b"}, {"c"}}},
        ParseCase{"LineBreakInsideQuotesStays", "\"one\ntwo\",3", {{"one\ntwo", "3"}}},
        ParseCase{"BlankLinesAreDropped", "a\n\n\r\n  \nb", {{"a"}, {"b"}}},
        ParseCase{"LaterRowsLoseLeadingWhiteSpace", " a, b\n  c\n\u3000d", {{" a", " b"}, {"c"}, {"d"}}},
        ParseCase{"ALeadingEmptyLineIsAnEmptyRow", "\na", {{""}, {"a"}}},
        ParseCase{"QuoteInTheMiddleOpensQuoting", "ab\"c,d\"e", {{"abc,de"}}},
        ParseCase{"EmptyFieldsKeepTheirPlace", "a,,c\n,,", {{"a", "", "c"}, {"", "", ""}}},
        ParseCase{"EmptyTextGivesNoRows", "", {}}, ParseCase{"WhiteSpaceOnlyGivesNoRows", " ", {}},
        ParseCase{"LastCharacterInsideQuotesEndsTheField", "a,\"b", {{"a", "b"}}},
        ParseCase{"UnterminatedDoubledQuoteIsKept", "a,\"b\"\"", {{"a", "b\""}}},
        ParseCase{"JapaneseTextPassesThrough", "鍵,\"カバン、箱\"\n", {{"鍵", "カバン、箱"}}}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Both texts are given with their quotes escaped for C++; stored is what should reach the table.
struct FieldCase {
    const char* name;
    const char* field;
    const char* stored;
};

class SeedFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SeedFieldTest, LosesItsSurroundingQuotes) {
    EXPECT_EQ(SeedSplitter::StripQuotes(GetParam().field), GetParam().stored);
}

// A field of exactly two quotes is kept as it is, but three quotes become empty and ""abc"" loses
// all four. Quotes inside the text stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeedFieldTest,
    ::testing::Values(FieldCase{"Quoted", "\"abc\"", "abc"}, FieldCase{"TwoQuotesStay", "\"\"", "\"\""},
                      FieldCase{"DoublyQuoted", "\"\"abc\"\"", "abc"},
                      FieldCase{"OneSideOnly", "\"abc", "abc"}, FieldCase{"InnerQuotesStay", "a\"b", "a\"b"},
                      FieldCase{"ThreeQuotesVanish", "\"\"\"", ""}, FieldCase{"Plain", "abc", "abc"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// A carriage return with a line feed is one break, and a final break adds no line, but an empty
// line in the middle is kept as "". The quoted "b,c" becomes two fields, b and c, each freed of
// its single quote. An empty line still gives one empty field.
TEST(SeedSplitterTest, SplitsLinesAtEveryBreakAndFieldsAtEveryComma) {
    EXPECT_EQ(SeedSplitter::Lines("h\r\na\nb\rc\n"), (std::vector<std::string_view>{"h", "a", "b", "c"}));
    EXPECT_EQ(SeedSplitter::Lines("h\n\nx"), (std::vector<std::string_view>{"h", "", "x"}));
    EXPECT_EQ(SeedSplitter::Fields("a,\"b,c\",d"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SeedSplitter::Fields(""), (std::vector<std::string>{""}));
}

// A loader over real tables, as the boot scene has it.
class ViewCsvTest : public test::BootFixture {
  protected:
    // The loader is handed its database component and the three tables are created before any
    // sheet is viewed, as ViewCSV is called here directly without the boot sequence. The component
    // pointers are taken before the object moves into the scene; moving the unique_ptr leaves the
    // object itself in place.
    void SetUp() override {
        BootFixture::SetUp();
        Scene* scene = engine().Scenes().CreateScene("Seed");
        auto object = std::make_unique<GameObject>("Seed");
        DbManager* db = object->AddComponent<DbManager>();
        loader_ = object->AddComponent<HttpCsvLoader>();
        loader_->dbManager = db;
        scene->AddRoot(std::move(object));
        ASSERT_TRUE(db->Db().CreateTable(SaveDataSource::Description()).ok);
        ASSERT_TRUE(db->Db().CreateTable(ObjectDataSource::Description()).ok);
        ASSERT_TRUE(db->Db().CreateTable(ProgressDataSource::Description()).ok);
    }

    // Owned by its game object in the scene, so the fixture must not delete it.
    HttpCsvLoader* loader_ = nullptr;
};

TEST_F(ViewCsvTest, StoresFieldsAsTheSeedingReadsThem) {
    int inserted = 0;
    loader_->ObjectCompleteInsertHandler.Add([&] { ++inserted; });
    const std::string sheet =
        "name_jp,name,stat,section_data,action_data,trigger_data\n"
        "箱,\"abc\",\"\",\"\"abc\"\",act,a@b\n"
        "鍵,St01_GetKey,,Sc01,Get,\"say \"\"hi\"\"\",ignored,columns\n";
    // The ids 1 and 2 follow the order of the rows and come from no field. In the second row "say
    // ""hi""" loses only its outer quotes and becomes say ""hi, with the inner pair still doubled,
    // and the two fields beyond the six columns are dropped.
    ASSERT_TRUE(loader_->ViewCSV(sheet, "ObjectDataSource"));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(
        test::Sqlite(DbPath(),
                     "SELECT id, name_jp, name, stat, section_data, trigger_data FROM ObjectDataSource;"),
        "1|箱|abc|\"\"|abc|a@b\n2|鍵|St01_GetKey||Sc01|say \"\"hi");
}

TEST_F(ViewCsvTest, NumbersBecomeIntegersInIntegerColumns) {
    ASSERT_TRUE(
        loader_->ViewCSV("h1,h2,h3,h4,h5,h6,h7\nSt01_GetKey,AVAILABLE,0,0,9,6,1\n", "ProgressDataSource"));
    // SQLite can store text in an integer column, so typeof is asked as well as the value: the
    // sixth field, 6, must arrive as an integer.
    EXPECT_EQ(test::Sqlite(DbPath(),
                           "SELECT typeof(hint_no), hint_no, typeof(object_name) FROM ProgressDataSource;"),
              "integer|6|text");
}

// Two lines are refused, the blank one and B with three of seven fields, and each logs once. The
// good lines around them are still stored and the call still succeeds.
TEST_F(ViewCsvTest, ALineWithTooFewFieldsIsSkippedWithALogLine) {
    ASSERT_TRUE(loader_->ViewCSV("h1,h2,h3,h4,h5,h6,h7\nA,OPEN,0,0,9,1,1\n\nB,OPEN,0\nC,USED,0,0,9,2,1\n",
                                 "ProgressDataSource"));
    EXPECT_EQ(test::Sqlite(DbPath(), "SELECT group_concat(object_name) FROM ProgressDataSource;"), "A,C");
    EXPECT_EQ(problems_.size(), 2u);
}

// The second line looks like a row of numbers, so the text has to be refused as a whole and not
// line by line. Each of the two refused calls logs one problem.
TEST_F(ViewCsvTest, ATextThatIsNotTheSheetInsertsNothingAndRaisesNoCallback) {
    int inserted = 0;
    loader_->CompleteInsertHandler.Add([&] { ++inserted; });
    EXPECT_FALSE(
        loader_->ViewCSV("<!DOCTYPE html><html>sign in</html>\n1,0,0,0,0,0,0,0,0,0,0,0\n", "SaveDataSource"));
    EXPECT_FALSE(loader_->ViewCSV("", "SaveDataSource"));
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(test::SqliteCount(DbPath(), "SaveDataSource"), 0);
    EXPECT_EQ(problems_.size(), 2u);
}

}  // namespace
}  // namespace vn
