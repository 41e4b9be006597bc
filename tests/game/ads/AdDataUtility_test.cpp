/*
 * Refreshes the ad catalogues against a test server, then checks the cached files, the stored
 * version and the requests the server recorded. Most tests set up the server, call Refresh and
 * compare; those about a later start call NextStart in between, which resets the static state but
 * keeps the data folder. CatalogueFaults repeats the refresh with one endpoint failing at a time.
 * CatalogueRecords covers the step after it, decoding cached files into records, where a missing
 * or malformed file must give the default record.
 */
#include "game/ads/AdDataUtility.h"

#include <algorithm>

#include "game/ads/JsonCheck.h"
#include "tests/game/ads/CatalogueFixture.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// FileRequests counts these names only. A download of any other file has to be counted through
// Requests with its own path, as the test with "stranger" does.
const std::vector<std::string> kBuiltIn = {"webviewdata", "bannertag", "crewdata"};

// The server's copies differ from the built-in ones, so a test can tell which one is cached.
std::string ServedCopy(const std::string& name) {
    return "{\"served\": \"" + name + "\"}";
}

class CatalogueTest : public CatalogueFixture {
  protected:
    void ServeNewCopies() {
        for (const std::string& name : kBuiltIn) catalogue.SetFile(name, ServedCopy(name));
    }
    std::size_t Requests(const std::string& path) { return RequestsTo(path).size(); }
    std::size_t FileRequests() {
        std::size_t n = 0;
        for (const std::string& name : kBuiltIn) n += Requests(CatalogueServer::FilePath(name));
        return n;
    }
    // The default of -1 tells a version that was never stored from a stored 0, which is what an
    // offline or failed refresh leaves.
    int StoredVersion() { return engine().Settings().GetInt("adcode_version", -1); }
    // A new start of the game in the same data folder: the run's own state goes.
    void NextStart() {
        // Both are static and would carry over within the test process, which a real restart would
        // not allow. The recorded requests go too, so that later counts cover the new start alone.
        AdDataUtility::adcode_version = 0;
        JsonCheck::jsonreads.clear();
        server.ClearRequests();
    }
};

TEST_F(CatalogueTest, AFirstStartCachesEveryListedFileFromTheServerAndKeepsItsVersion) {
    ServeNewCopies();
    const std::vector<float> progress = Refresh();
    for (const std::string& name : kBuiltIn) EXPECT_EQ(Cached(name), ServedCopy(name)) << name;
    EXPECT_EQ(StoredVersion(), 3);
    EXPECT_EQ(Requests(CatalogueServer::ListPath()), 1u);
    EXPECT_EQ(Requests(CatalogueServer::VersionPath()), 1u);
    EXPECT_EQ(FileRequests(), kBuiltIn.size());
    EXPECT_TRUE(AdDataUtility::IsDone);

    // The bar fills in two halves: the cache pass to 0.5, the downloads to 1, never going back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.front(), 0);
    // The halfway mark must be among the reported values. The tolerance is there because float
    // arithmetic need not hit 0.5 exactly.
    EXPECT_NE(
        std::find_if(progress.begin(), progress.end(), [](float p) { return std::abs(p - 0.5f) < 1e-5; }),
        progress.end());
    EXPECT_FLOAT_EQ(progress.back(), 1);
}

TEST_F(CatalogueTest, ASecondStartAsksOnlyForTheListAndTheVersion) {
    ServeNewCopies();
    Refresh();
    NextStart();
    Refresh();
    EXPECT_EQ(Requests(CatalogueServer::ListPath()), 1u);
    EXPECT_EQ(Requests(CatalogueServer::VersionPath()), 1u);
    EXPECT_EQ(FileRequests(), 0u);
    // The total also rules out requests to paths that the three counts above do not look at.
    EXPECT_EQ(server.Requests().size(), 2u);
    for (const std::string& name : kBuiltIn) EXPECT_EQ(Cached(name), ServedCopy(name)) << name;
}

TEST_F(CatalogueTest, OfflineTheBuiltInListSeedsTheCacheAndNothingIsDownloaded) {
    // The fault sits on the folder the endpoints share, not on one of them, so the list, the
    // version and the files are all out of reach.
    server.SetFault("/varnelo/json", Fault{Fault::Kind::Down});
    Refresh();
    EXPECT_TRUE(JsonCheck::IsError);
    for (const std::string& name : kBuiltIn) EXPECT_EQ(Cached(name), BuiltIn(name)) << name;
    EXPECT_EQ(StoredVersion(), 0);
    EXPECT_EQ(FileRequests(), 0u);
    EXPECT_TRUE(AdDataUtility::IsDone);
}

TEST_F(CatalogueTest, ANameThatIsNoPlainNameIsSkippedWithOneLineAndNoFileLeavesTheCache) {
    // Two good names, two that try to leave the folder, one plainly and one percent-encoded, and
    // two empty entries: one between the commas and one after the last.
    catalogue.SetList("webviewdata,../evil,bannertag,,..%2Fevil2,");
    LogCapture log;
    Refresh();
    EXPECT_EQ(JsonCheck::Data(), (std::vector<std::string>{"webviewdata", "bannertag"}));
    EXPECT_EQ(log.Count("\"../evil\" skipped"), 1);
    EXPECT_EQ(log.Count("\"..%2Fevil2\" skipped"), 1);
    const fs::path data = engine().Options().data_dir;
    EXPECT_FALSE(fs::exists(data / "evil.json"));
    for (const auto& entry : fs::recursive_directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("evil"), std::string::npos) << entry.path();
    // A bad name must be dropped before the download, not merely before the write, so it may not
    // show up in a request either.
    for (const RecordedRequest& r : server.Requests())
        EXPECT_EQ(r.path.find("evil"), std::string::npos) << r.path;
}

TEST_F(CatalogueTest, AFailedDownloadLeavesTheVersionSoTheNextStartFetchesAgain) {
    ServeNewCopies();
    server.SetFault(CatalogueServer::FilePath("bannertag"), Fault{Fault::Kind::Http500});
    Refresh();
    // The version is held back as a whole while the files are cached one by one: webviewdata
    // already has its served copy, bannertag still the built-in one. With 0 stored, the next start
    // fetches all three again, not just the one that failed.
    EXPECT_EQ(StoredVersion(), 0);
    EXPECT_EQ(Cached("bannertag"), BuiltIn("bannertag"));
    EXPECT_EQ(Cached("webviewdata"), ServedCopy("webviewdata"));

    server.ClearFaults();
    NextStart();
    Refresh();
    EXPECT_EQ(FileRequests(), kBuiltIn.size());
    EXPECT_EQ(StoredVersion(), 3);
    EXPECT_EQ(Cached("bannertag"), ServedCopy("bannertag"));
}

TEST_F(CatalogueTest, ACacheFileChangedBehindTheGameIsCopiedAgainAndFetchedAgain) {
    ServeNewCopies();
    Refresh();
    {
        // The inner block closes the stream, so the edit is on disk before the next start reads
        // the file.
        std::ofstream edit(CacheDir() / "crewdata.json", std::ios::trunc);
        edit << "{\"and\": \"edited\"}";
    }
    // The stored version is still 3, the same as the server's. Without the edit this start would
    // download no file at all, as in ASecondStartAsksOnlyForTheListAndTheVersion.
    NextStart();
    Refresh();
    // The copy from the built-in set is older than version 3, so version 3 is fetched once more.
    EXPECT_EQ(FileRequests(), kBuiltIn.size());
    EXPECT_EQ(Cached("crewdata"), ServedCopy("crewdata"));
    EXPECT_EQ(StoredVersion(), 3);
}

TEST_F(CatalogueTest, ANameWithoutABuiltInCopyIsFetchedButNeverCached) {
    catalogue.SetList("webviewdata,stranger");
    catalogue.SetFile("stranger", "{}");
    Refresh();
    EXPECT_FALSE(fs::exists(CacheDir() / "stranger.json"));
    EXPECT_EQ(Requests(CatalogueServer::FilePath("stranger")), 1u);
    // A listed file that never reaches the cache does not hold the version back, as long as its
    // download worked.
    EXPECT_EQ(StoredVersion(), 3);
}

// Combines the catalogue helpers with a parameter, so that the one test body below runs for each
// pair of path and fault.
class CatalogueFaults : public CatalogueTest, public ::testing::WithParamInterface<EndpointFault> {};

// Whatever an endpoint does, the refresh ends, the cache holds JSON only, and a good copy stays.
TEST_P(CatalogueFaults, EndTheRefreshWithReadableCopies) {
    ServeNewCopies();
    server.SetFault(GetParam().path, GetParam().fault);
    Refresh();
    EXPECT_TRUE(AdDataUtility::IsDone);
    EXPECT_FLOAT_EQ(AdDataUtility::Progress, 1);
    // Which of the two copies is cached depends on the endpoint that failed, so both pass. What
    // may not appear is a third text, such as a truncated or garbage reply.
    for (const std::string& name : kBuiltIn) {
        const std::string cached = Cached(name);
        EXPECT_TRUE(cached == BuiltIn(name) || cached == ServedCopy(name)) << name << ": " << cached;
    }
    // Once 3 is stored, later starts stop asking for the files, so a built-in copy left beside it
    // would stay. The version may therefore be 3 only when all the served copies are in place.
    if (StoredVersion() == 3) {
        for (const std::string& name : kBuiltIn) EXPECT_EQ(Cached(name), ServedCopy(name)) << name;
    }
}

// Each pair becomes a test with a fixture of its own, so no fault or cached file carries over to
// the next.
INSTANTIATE_TEST_SUITE_P(
    EveryEndpoint, CatalogueFaults,
    ::testing::Values(EndpointFault{"/varnelo/json/jsoncheck.php", {Fault::Kind::Down}},
                      EndpointFault{"/varnelo/json/jsoncheck.php", {Fault::Kind::Http500}},
                      EndpointFault{"/varnelo/json/jsoncheck.php", {Fault::Kind::Truncated}},
                      EndpointFault{"/varnelo/json/jsoncheck.php", {Fault::Kind::Garbage}},
                      EndpointFault{"/varnelo/json/jsoncheck.php", {Fault::Kind::Slow, 0.5}},
                      EndpointFault{"/varnelo/json/adcheck.php", {Fault::Kind::Down}},
                      EndpointFault{"/varnelo/json/adcheck.php", {Fault::Kind::Http500}},
                      EndpointFault{"/varnelo/json/adcheck.php", {Fault::Kind::Truncated}},
                      EndpointFault{"/varnelo/json/adcheck.php", {Fault::Kind::Garbage}},
                      EndpointFault{"/varnelo/json/webviewdata.json", {Fault::Kind::Down}},
                      EndpointFault{"/varnelo/json/webviewdata.json", {Fault::Kind::Http500}},
                      EndpointFault{"/varnelo/json/webviewdata.json", {Fault::Kind::Truncated}},
                      EndpointFault{"/varnelo/json/webviewdata.json", {Fault::Kind::Garbage}},
                      EndpointFault{"/varnelo/json/webviewdata.json", {Fault::Kind::Slow, 0.5}}));

// Adds nothing to the helpers; it gives the decoding tests a suite name of their own.
class CatalogueRecords : public CatalogueTest {};

// ServeNewCopies is left out on purpose: its texts hold nothing but a "served" key, so the fields
// checked here would be missing.
TEST_F(CatalogueRecords, ACachedCatalogueReadsIntoItsRecord) {
    Refresh();
    const auto banners = AdDataUtility::FromJson<AdData::WebViewData>("webviewdata");
    ASSERT_EQ(banners.Rectangles().list.size(), 1u);
    EXPECT_EQ(banners.Rectangles().list[0].CallTag(), "clear_rect");
    EXPECT_EQ(banners.Rectangles().list[0].Size(), AdData::BannerSize::SIZE_300x250);
    EXPECT_EQ(banners.UpBottomBanners().list[0].Type(), "UpScreen");
    const auto crew = AdDataUtility::FromJson<AdDataExtension::CrewData>("crewdata");
    EXPECT_TRUE(crew.IsAvailability());
    EXPECT_EQ(AdDataUtility::FromJson<AdDataExtension::BannerTagData>("bannertag").Tops().list,
              std::vector<std::string>{"title_top"});
}

// `why` is the part of the log line that names the cause. For a wrong type it is the path to the
// value: the number 7 where a string belongs is reported at $.topbanners.array[0].calltag.
TEST_F(CatalogueRecords, AFileThatDoesNotDecodeGivesTheDefaultRecordAndOneLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case c :
         {Case{"{\"topbanners\": {\"array\": [{\"calltag\": 7}]}}", "$.topbanners.array[0].calltag"},
          Case{"{\"topbanners\": [1, 2]}", "$.topbanners"}, Case{"[1, 2", "not JSON"},
          Case{"\"text\"", "$ is not an object"}}) {
        // No refresh runs in this test, so the cache folder may not exist yet. On later rounds the
        // call finds it and does nothing.
        fs::create_directories(CacheDir());
        // The unnamed stream is destroyed at the end of the statement, which writes and closes the
        // file before FromJson opens it.
        std::ofstream(CacheDir() / "webviewdata.json", std::ios::trunc) << c.text;
        // Made anew in each round, so a count of 1 refers to this file alone.
        LogCapture log;
        const auto record = AdDataUtility::FromJson<AdData::WebViewData>("webviewdata");
        EXPECT_TRUE(record.TopBanners().list.empty()) << c.text;
        EXPECT_EQ(log.Count("FromJsonOverwrite Error!! : webviewdata"), 1) << c.text;
        EXPECT_EQ(log.Count(c.why), 1) << c.text;
    }
}

TEST_F(CatalogueRecords, AMissingFileOrABadNameGivesTheDefaultRecord) {
    EXPECT_TRUE(AdDataUtility::FromJson<AdData::WebViewData>("webviewdata").TopBanners().list.empty());
    // The capture starts after the read of the missing file, so the one line expected belongs to
    // the bad name.
    LogCapture log;
    EXPECT_TRUE(AdDataUtility::FromJson<AdDataExtension::CrewData>("../crewdata").URL().empty());
    EXPECT_EQ(log.Count("is no catalogue name"), 1);
}

}  // namespace
}  // namespace vn::test
