/*
 * Checks the key and value file behind DataFile: writing it, reading it back, loading a built-in
 * asset and downloading a new copy. Entries live in the static map `mapinfo`; Create writes them
 * as "key=value" joined by "&", and DataLoad replaces the map with what the file holds.
 * StageDownLoad is a task that stores a file for a later DataLoad, so it needs engine frames and
 * HTTP progress to finish.
 */
#include "game/data/DataFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/net/HttpClient.h"
#include "platform/resources/Resources.h"
#include "platform/task/TaskOwner.h"
#include "tests/game/data/LogCapture.h"
#include "tests/support/EngineFixture.h"
#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

class DataFileTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The map is static and outlives a test, so it is emptied both before and after each one.
        DataFile::mapinfo.clear();
    }
    void TearDown() override {
        DataFile::mapinfo.clear();
        EngineFixture::TearDown();
    }

    // Binary mode keeps line ends and trailing blanks as they are, so the comparisons are exact to
    // the byte.
    static std::string FileText() {
        std::ifstream in(DataFile::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& text) {
        std::filesystem::create_directories(DataFile::FilePath().parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // DataFile reads it.
        std::ofstream(DataFile::FilePath(), std::ios::binary) << text;
    }

    // Runs a task to its end, letting HTTP finish between frames.
    void Run(Task task) {
        // The owner lives until the loop is over and keeps the task going meanwhile. A task that
        // never ends is given up after 600 frames and fails the check, though the ASSERT leaves
        // only this helper and not the calling test.
        TaskOwner owner;
        TaskHandle handle = owner.Start(std::move(task), "test");
        for (int frame = 0; handle.IsRunning() && frame < 600; ++frame) {
            engine().Http().RunUntilIdle(5);
            engine().Frame();
        }
        ASSERT_FALSE(handle.IsRunning());
    }
};

TEST_F(DataFileTest, CreateWritesEntriesInKeyOrder) {
    // Set in the order b, a to show that the file follows the keys and not the calls.
    DataFile::SetData("b", "2");
    DataFile::SetData("a", "1");
    DataFile::Create();
    EXPECT_EQ(FileText(), "a=1&b=2");
    EXPECT_EQ(DataFile::FilePath(), data_dir() / "StageData" / "StageData.txt");
}

// The last value lost a trailing "," or blank when the final separator was trimmed.
TEST_F(DataFileTest, CreateKeepsTheLastValuesTrailingCommaAndBlank) {
    for (const std::string value : {"x,", "x ", "1, 2, ", ","}) {
        DataFile::mapinfo.clear();
        // Key "a" forces a separator into the file, and "z" sorts last, so the value under test
        // ends the file. For "1, 2, " the text must be "a=1&z=1, 2, ".
        DataFile::SetData("a", "1");
        DataFile::SetData("z", value);
        DataFile::Create();
        EXPECT_EQ(FileText(), "a=1&z=" + value);
        DataFile::DataLoad();
        EXPECT_EQ(DataFile::GetData("z"), value);
    }
}

TEST_F(DataFileTest, DataLoadReadsEveryLinesEntries) {
    // Two lines with two entries each make four; the blank line adds none and the "\r" is not part
    // of the value of b.
    WriteFile("a=1&b=x=y\r\nc=&d=4\n\n");
    test::LogCapture log;
    DataFile::DataLoad();
    EXPECT_EQ(DataFile::GetDataCount(), 4);
    EXPECT_EQ(DataFile::GetData("b"), "x=y");  // split at the first "=" only
    // An empty value and a missing key both read as "", so the count above is what shows that c
    // was stored.
    EXPECT_EQ(DataFile::GetData("c"), "");
    EXPECT_EQ(DataFile::GetData("d"), "4");
    EXPECT_EQ(DataFile::GetData("missing"), "");
    EXPECT_EQ(log.Count("Load C = a : D = 1"), 1);
}

TEST_F(DataFileTest, DataLoadCreatesAMissingFileEmpty) {
    // The stale entry must neither stay in the map nor be written into the new file.
    DataFile::SetData("stale", "1");
    DataFile::DataLoad();
    EXPECT_TRUE(DataFile::FileExists(DataFile::FilePath()));
    EXPECT_EQ(FileText(), "");
    EXPECT_EQ(DataFile::GetDataCount(), 0);
}

TEST_F(DataFileTest, AnEntryWithoutEqualsIsSkippedWithOneLine) {
    WriteFile("a=1&broken&b=2");
    test::LogCapture log;
    DataFile::DataLoad();
    EXPECT_EQ(DataFile::GetDataCount(), 2);
    EXPECT_EQ(log.Count(Log::Level::Warn, "broken"), 1);
}

TEST_F(DataFileTest, StandaloneDataLoadReadsTheBuiltInAsset) {
    Resources::SetRoot(VN_TEST_DATA_DIR);
    DataFile::StandaloneDataLoad();
    // The root is shared by the whole process, so it is put back before the checks.
    Resources::SetRoot(VN_CONTENT_DIR);
    EXPECT_EQ(DataFile::GetDataCount(), 3);
    EXPECT_EQ(DataFile::GetData("name"), "ホーム");
}

TEST_F(DataFileTest, StageDownLoadStoresTheFileDataLoadReads) {
    DevServer server{DevServerOptions{}};
    // The route is a regular expression, hence the escaped dot.
    server.Route("GET", "/stage\\.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("stage=5&clear=1", "text/plain");
    });
    ASSERT_TRUE(server.Start());
    Run(DataFile::StageDownLoad(server.BaseUrl() + "/stage.txt"));
    DataFile::DataLoad();
    EXPECT_EQ(DataFile::GetData("stage"), "5");
    EXPECT_EQ(DataFile::GetData("clear"), "1");
}

TEST_F(DataFileTest, AFailedDownloadKeepsTheOldFile) {
    WriteFile("stage=2");
    DevServer server{DevServerOptions{}};
    ASSERT_TRUE(server.Start());
    // The error answer must not replace the file written above, so "stage=2" is still there
    // afterwards.
    server.SetFault("/stage.txt", Fault{Fault::Kind::Http500});
    test::LogCapture log;
    Run(DataFile::StageDownLoad(server.BaseUrl() + "/stage.txt"));
    EXPECT_EQ(log.Count(Log::Level::Warn, "failed: HTTP 500"), 1);
    EXPECT_EQ(FileText(), "stage=2");
}

}  // namespace
}  // namespace vn
