// The built-in sheets are authoring data that must agree with each other: the progress rows name
// objects the stage records, and every hint number has its row in the hint sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/app/CSVReader.h"

namespace vn::test {
namespace {

std::vector<std::vector<std::string>> Sheet(const std::string& name) {
    std::ifstream in(std::string(VN_CONTENT_DIR) + "/bundles/myresources/" + name + ".csv");
    std::stringstream text;
    text << in.rdbuf();
    return CSVReader().ParseCSV(text.str());
}

// Stage N numbers its steps from 20(N-1)+1 in play order, so stages can be authored side by side.
TEST(BuiltInSheets, ProgressRowsNameRecordedObjectsWithHintNumbersInTheirStagesBlock) {
    std::set<std::string> objects;
    for (const auto& row : Sheet("OBJECTDATA")) objects.insert(row.at(1));
    const auto progress = Sheet("PROGRESS");
    ASSERT_GT(progress.size(), 1u);
    int stage = 0;
    int expected_hint = 0;
    for (std::size_t i = 1; i < progress.size(); ++i) {
        const auto& row = progress[i];
        SCOPED_TRACE(row.at(0));
        EXPECT_TRUE(objects.count(row.at(0)));
        EXPECT_TRUE(row.at(1) == "AVAILABLE" || row.at(1) == "USED" || row.at(1) == "OPEN") << row.at(1);
        const int row_stage = std::stoi(row.at(6));
        if (row_stage != stage) {
            EXPECT_GT(row_stage, stage) << "the stages' blocks stand in stage order";
            stage = row_stage;
            expected_hint = 20 * (stage - 1) + 1;
        }
        EXPECT_EQ(std::stoi(row.at(5)), expected_hint++);
        EXPECT_LE(std::stoi(row.at(5)), 20 * stage) << "past the end of stage " << stage << "'s block";
    }
}

TEST(BuiltInSheets, EveryHintNumberHasItsRowWithAHintAndAnAnswer) {
    const auto hints = Sheet("HINT");
    const auto progress = Sheet("PROGRESS");
    for (std::size_t i = 1; i < progress.size(); ++i) {
        const int hint_no = std::stoi(progress[i].at(5));
        SCOPED_TRACE(progress[i].at(0));
        ASSERT_LT(std::size_t(hint_no), hints.size());
        const auto& row = hints[std::size_t(hint_no)];
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0], progress[i].at(0));  // the progress note says which step the row belongs to
        EXPECT_FALSE(row[1].empty());
        EXPECT_FALSE(row[3].empty());
    }
}

}  // namespace
}  // namespace vn::test
