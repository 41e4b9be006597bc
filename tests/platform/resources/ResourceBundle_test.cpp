/*
 * Checks that a bundle, a folder under bundles, serves its files by name without extension. Tests
 * load it through Resources::LoadBundle, then ask for assets. Failures give an empty result and
 * one log line each, which the tests count.
 */
#include "platform/resources/ResourceBundle.h"

#include "platform/resources/Resources.h"
#include "tests/platform/resources/ContentTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ResourceBundleTest : public ContentTest {};

TEST_F(ResourceBundleTest, FindsAssetsByNameWithoutExtension) {
    auto bundle = Resources::LoadBundle("myresources");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "myresources");
    // Only the last extension goes, so notes.v2.md keeps its first dot; .gitkeep is not listed.
    // Capitals sort before small letters.
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("HINT", "OBJECTDATA", "SAVEDATA", "notes.v2"));
    EXPECT_EQ(bundle->LoadText("SAVEDATA"), "stage,stageclear_flg\n1,0\n");
    EXPECT_EQ(bundle->LoadText("OBJECTDATA"), "鍵,St01_GetKey,,,,\n");
    EXPECT_EQ(bundle->LoadBytes("notes.v2"),
              (std::vector<std::uint8_t>{'t', 'w', 'o', ' ', 'd', 'o', 't', 's'}));
    EXPECT_TRUE(bundle->Contains("HINT"));
    EXPECT_FALSE(bundle->Contains("hint"));
    EXPECT_FALSE(bundle->Contains("SAVEDATA.csv"));
}

TEST_F(ResourceBundleTest, MissingAssetGivesNothingAndOneLine) {
    auto bundle = Resources::LoadBundle("myresources");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadText("PROGRESS"), std::nullopt);
    // Names match by exact case: SAVEDATA exists, savedata does not.
    EXPECT_EQ(bundle->LoadBytes("savedata"), std::nullopt);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("\"PROGRESS\""), HasSubstr("\"savedata\"")));
}

TEST_F(ResourceBundleTest, AssetDeletedAfterLoadingIsReportedNotFatal) {
    auto bundle = Resources::LoadBundle("myresources");
    ASSERT_TRUE(bundle);
    // The name is still known from loading, so the failure comes from reading the file, and the
    // log names that file.
    fs::remove(Content() / "bundles" / "myresources" / "HINT.txt");
    EXPECT_EQ(bundle->LoadText("HINT"), std::nullopt);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("HINT.txt")));
}

TEST_F(ResourceBundleTest, TwoFilesForOneAssetPickTheFirstByNameAndSaySo) {
    // Written first, yet title.ogg wins by sorting before it, so the choice does not hang on
    // creation order.
    WriteFile(Content() / "bundles" / "bgm" / "title.wav", "wav");
    WriteFile(Content() / "bundles" / "bgm" / "title.ogg", "ogg");
    auto bundle = Resources::LoadBundle("bgm");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadText("title"), "ogg");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("title.ogg")));
}

TEST_F(ResourceBundleTest, MissingOrEscapingBundlesAreRefused) {
    // One name is missing, others climb out or name no folder of their own; a valid first part
    // does not excuse the `..` after it.
    for (const char* name : {"se", "../content", "myresources/../..", "", ".", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::LoadBundle(name));
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("bundle")));
    }
}

}  // namespace
}  // namespace vn::test
