/*
 * Puts damaged files and failing disks under SettingsStore and checks that no data is lost. A file
 * that cannot be read is moved to a numbered name and the store starts empty; a save that fails
 * leaves the old file whole and the changes pending. Tests reopen the file with a second store to
 * see what really reached the disk, and take each expected log line, since FileTest fails on
 * leftovers.
 */
#include <signal.h>
#include <sys/resource.h>

#include "platform/store/AtomicFile.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/FileTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Cut to 40 characters for the truncated case, it ends just after the colon behind "ClearStage1".
constexpr const char* kGoodFile = R"({"version": 1, "values": {"ClearStage1": {"type": "int", "value": 1}}})";

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The bytes are a std::string because they may contain zeros.
struct CorruptCase {
    const char* name;
    std::string bytes;
    // Found by GoogleTest when a case fails; it prints the name in place of raw bytes.
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsStoreCorruptTest : public FileTest, public ::testing::WithParamInterface<CorruptCase> {
  protected:
    fs::path File() const { return scratch / "settings.json"; }
};

TEST_P(SettingsStoreCorruptTest, StartsEmptyAndKeepsTheBadFileAside) {
    WriteFile(File(), GetParam().bytes);

    auto store = SettingsStore::Open(File());
    EXPECT_FALSE(store.HasKey("ClearStage1"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("settings.json.corrupt-1")));
    EXPECT_EQ(ReadFile(scratch / "settings.json.corrupt-1"), GetParam().bytes);
    // The bad file was moved, not copied, which leaves the name free for the save below.
    EXPECT_FALSE(fs::exists(File()));

    store.SetInt("ClearStage1", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore::Open(File()).GetInt("ClearStage1"), 1);
}

// The cases go from bytes that are no JSON, through a wrong shape or version, to single entries
// whose value does not fit their type. One bad entry condemns the whole file. 4294967296 is 2^32,
// which would wrap to 0 in 32 bits, and 1e300 is far above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreCorruptTest,
    ::testing::Values(
        CorruptCase{"GarbageBytes", std::string("\x00\xff\xfe\x13garbage\x80", 12)}, CorruptCase{"Empty", ""},
        CorruptCase{"TruncatedJson", std::string(kGoodFile).substr(0, 40)},
        CorruptCase{"BadUtf8InString",
                    "{\"version\": 1, \"values\": {\"k\": {\"type\": \"string\", \"value\": \"\xff\"}}}"},
        CorruptCase{"TopLevelArray", "[1, 2, 3]"},
        CorruptCase{"ValuesNotAnObject", R"({"version": 1, "values": []})"},
        CorruptCase{"UnknownVersion", R"({"version": 2, "values": {}})"},
        CorruptCase{"VersionAsText", R"({"version": "1", "values": {}})"},
        CorruptCase{"BareValueEntry", R"({"version": 1, "values": {"ClearStage1": 1}})"},
        CorruptCase{"UnknownType", R"({"version": 1, "values": {"k": {"type": "date", "value": 1}}})"},
        CorruptCase{"IntHeldAsText", R"({"version": 1, "values": {"k": {"type": "int", "value": "3"}}})"},
        CorruptCase{"IntOutOfRange",
                    R"({"version": 1, "values": {"k": {"type": "int", "value": 4294967296}}})"},
        CorruptCase{"FloatOutOfRange",
                    R"({"version": 1, "values": {"k": {"type": "float", "value": 1e300}}})"},
        CorruptCase{"FloatAsNull", R"({"version": 1, "values": {"k": {"type": "float", "value": null}}})"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class SettingsStoreFileTest : public FileTest {
  protected:
    fs::path File() const { return scratch / "settings.json"; }
};

TEST_F(SettingsStoreFileTest, EachCorruptionGetsItsOwnAsideFile) {
    WriteFile(File(), "first");
    SettingsStore::Open(File());
    // The first bad file still holds the name corrupt-1, so this one has to get the next number.
    WriteFile(File(), "second");
    SettingsStore::Open(File());

    EXPECT_THAT(log.Take(), SizeIs(2));
    EXPECT_EQ(ReadFile(scratch / "settings.json.corrupt-1"), "first");
    EXPECT_EQ(ReadFile(scratch / "settings.json.corrupt-2"), "second");
}

TEST_F(SettingsStoreFileTest, SaveLeavesOnlyTheFileEvenOverAStaleTemporary) {
    // A leftover temporary must neither block the save nor remain after it.
    WriteFile(AtomicTempPath(File()), "left by a crash mid-save");
    auto store = SettingsStore::Open(File());
    store.SetString("TitleEvent", "done");
    ASSERT_TRUE(store.Save());

    EXPECT_THAT(FolderNames(scratch.Path()), ElementsAre("settings.json"));
    EXPECT_EQ(SettingsStore::Open(File()).GetString("TitleEvent"), "done");
}

// Real disk failures at two steps of a save: the temporary cannot be created, or it fills up mid-write.
struct SaveFault {
    const char* name;
    // Plain function pointers, so the lambdas cannot capture; what repair needs from inject goes
    // through saved_file_limit.
    void (*inject)(const fs::path& file);
    void (*repair)(const fs::path& file);
};

rlimit saved_file_limit;

// WriteFile creates parent folders, so the first fault turns the temporary's path into a folder
// that is not empty and cannot be opened for writing.
const SaveFault kSaveFaults[] = {
    {"TemporaryPathIsAFolder",
     [](const fs::path& file) { WriteFile(AtomicTempPath(file) / "occupant", "x"); },
     [](const fs::path& file) { fs::remove_all(AtomicTempPath(file)); }},
    {"DiskFullMidWrite",
     [](const fs::path&) {
         signal(SIGXFSZ, SIG_IGN);  // get EFBIG from write() instead of being killed
         getrlimit(RLIMIT_FSIZE, &saved_file_limit);
         // Only the soft limit drops. The hard one stays, so repair may raise the limit again
         // without special rights.
         rlimit small = saved_file_limit;
         // The 64 KiB story is 65536 bytes, so the write passes this limit partway through.
         small.rlim_cur = 4096;
         setrlimit(RLIMIT_FSIZE, &small);
     },
     [](const fs::path&) {
         setrlimit(RLIMIT_FSIZE, &saved_file_limit);
         signal(SIGXFSZ, SIG_DFL);
     }},
};

TEST_F(SettingsStoreFileTest, FailedSaveKeepsTheOldFileAndRetriesLater) {
    for (const SaveFault& fault : kSaveFaults) {
        SCOPED_TRACE(fault.name);
        // Each fault starts without the file the previous round saved.
        fs::remove(File());
        { SettingsStore::Open(File()).SetInt("ClearStage1", 1); }
        const std::string before = ReadFile(File());

        auto store = SettingsStore::Open(File());
        store.SetString("Story", std::string(64 * 1024, 'x'));
        fault.inject(File());
        EXPECT_FALSE(store.Save());
        // Comes before the checks: the limit holds for the whole process, and the blocking folder
        // would show up in FolderNames.
        fault.repair(File());

        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("could not save")));
        EXPECT_EQ(ReadFile(File()), before);
        EXPECT_THAT(FolderNames(scratch.Path()), ElementsAre("settings.json"));
        EXPECT_TRUE(store.HasPendingWrites());

        // Nothing is set again here; the values kept in memory are enough for the second try.
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore::Open(File()).GetString("Story").size(), 64u * 1024u);
    }
}

}  // namespace
}  // namespace vn::test
