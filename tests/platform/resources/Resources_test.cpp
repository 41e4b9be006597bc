/*
 * Reads files through the static Resources calls and checks both the answers and the log lines
 * that failures leave. The root is one shared setting, so the last test can clear it and see a
 * read that worked before fail. Take() empties the log, so each pass of a loop counts just its own
 * lines.
 */
#include "platform/resources/Resources.h"

#include "tests/platform/resources/ContentTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ResourcesTest : public ContentTest {};

TEST_F(ResourcesTest, ReadsFilesUnderTheRoot) {
    EXPECT_EQ(Resources::Root(), Content());
    EXPECT_EQ(Resources::ReadText("text/opening.json"), R"({"event": "オープニング"})");
    EXPECT_EQ(Resources::ReadText("hint/st01.txt"), "ヒント1");  // the byte order mark is dropped
    EXPECT_EQ(Resources::ReadBytes("art/item_key_01.png"),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}));
    // The raw read keeps the byte order mark: 3 bytes of mark plus 10 of text make 13.
    EXPECT_EQ(Resources::ReadBytes("hint/st01.txt")->size(), std::string("\xEF\xBB\xBFヒント1").size());
    EXPECT_TRUE(Resources::Exists("art/item_key_01.png"));
    EXPECT_TRUE(Resources::Exists("bundles/myresources"));
    EXPECT_FALSE(Resources::Exists("art/item_key_02.png"));
    EXPECT_EQ(Resources::FullPath("./art/item_key_01.png"), Content() / "./art/item_key_01.png");
}

TEST_F(ResourcesTest, MissingFilesAndFoldersGiveNothingAndOneLine) {
    // A missing file, a folder and a path that runs through a file all fail alike. The two reads
    // leave one line each, and both name the path.
    for (const char* relative : {"text/nothing.json", "text", "art/item_key_01.png/inner"}) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(Resources::ReadText(relative), std::nullopt);
        EXPECT_EQ(Resources::ReadBytes(relative), std::nullopt);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(relative), HasSubstr(relative)));
    }
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    const std::string absolute = (scratch / "secret.txt").string();
    // A ".." is refused even where it would stay inside, as in "text/..". The length 34 carries
    // the last path past its zero byte: 17 characters, the zero, then 16 more.
    const std::string refused[] = {
        absolute,
        "../secret.txt",
        "text/../../secret.txt",
        "text/..",
        "..",
        "/etc/passwd",
        "",
        std::string("text/opening.json\0../../secret.txt", 34),
    };
    for (const std::string& relative : refused) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(Resources::ReadText(relative), std::nullopt);
        EXPECT_EQ(Resources::ReadBytes(relative), std::nullopt);
        EXPECT_FALSE(Resources::Exists(relative));
        EXPECT_EQ(Resources::FullPath(relative), std::nullopt);
        // Four calls, four lines: Exists and FullPath report a refusal just as the reads do.
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("refused"), HasSubstr("refused"), HasSubstr("refused"),
                                            HasSubstr("refused")));
    }
}

TEST_F(ResourcesTest, WithoutARootNothingIsRead) {
    Resources::SetRoot({});
    EXPECT_EQ(Resources::ReadText("text/opening.json"), std::nullopt);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no content folder")));
}

}  // namespace
}  // namespace vn::test
