// Stage 1 played as varnelo-play plays it while every service endpoint around the game misbehaves
// at once (the action log, the member check, sharing, the ad catalogue, the settings document and
// the in-house ad page): the title is reached and the walkthrough passes, whatever those servers do.
#include <filesystem>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "game/data/DbManager.h"
#include "game/telemetry/ServerExamination.h"
#include "tests/support/EngineFixture.h"
#include "tools/devserver/ActionLog.h"
#include "tools/devserver/InHouseAdPage.h"
#include "tools/devserver/SettingsDocument.h"
#include "tools/devserver/ShareText.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// Plays the stage 1 walkthrough once for each kind of fault, with that fault set on six server
// paths at the same time. The fixture starts a server of its own, points the build settings at it
// and sets the faults before the engine comes up, so even the first requests meet them. The test
// passes only if the whole script does.
struct EndpointFault {
    const char* name;
    Fault fault;
};

class EndpointFaults : public EngineFixture, public ::testing::WithParamInterface<EndpointFault> {
  protected:
    void SetUp() override {
        server_ = StartEmbeddedDevServer(VN_CONTENT_DIR);
        ASSERT_TRUE(server_);
        InstallBuildSettings({}, server_.get());
        // This is static and outlives a test, so an address left by the previous parameter's
        // server, by now gone, has to be cleared.
        ServerExamination::BaseURL.clear();
        const std::string paths[] = {ActionLog::kLogPath,      ActionLog::kMemberCheckPath, "/varnelo/share/str.php",
                                     "/varnelo/json",          SettingsDocument::kPath,     InHouseAdPage::PagePath()};
        for (const std::string& path : paths) server_->SetFault(path, GetParam().fault);
        EngineFixture::SetUp();
    }
    // Undoes SetUp in reverse: the engine stops first, then the settings let go of the server, and
    // only then is it destroyed.
    void TearDown() override {
        EngineFixture::TearDown();
        InstallBuildSettings({}, nullptr);
        server_.reset();
    }
    EngineOptions Options() override {
        EngineOptions options = EngineFixture::Options();
        // Sets the wait for a reply to two seconds in place of the fixture's own value.
        options.http_wait_seconds = 2;
        return options;
    }

    std::unique_ptr<DevServer> server_;
};

TEST_P(EndpointFaults, StageOnesWalkthroughPasses) {
    auto script = LoadScriptFile((fs::path(VN_CONTENT_DIR) / "walkthroughs" / "stage01.play").string());
    ASSERT_TRUE(script);
    PlayerOptions options;
    options.database_file = DbManager::DatabasePath().string();
    options.screenshots = false;
    // Lets the script's request conditions read what this test's server received.
    options.requests = RequestRecord(*server_);
    Player player(engine(), options);
    const PlayResult r = player.Run(*script);
    EXPECT_TRUE(r.ok) << r.message;
}

// The faults' names become the ends of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EndpointFaults,
                         ::testing::Values(EndpointFault{"Down", {Fault::Kind::Down}},
                                           EndpointFault{"Slow", {Fault::Kind::Slow, 6}},
                                           EndpointFault{"Http500", {Fault::Kind::Http500}},
                                           EndpointFault{"Truncated", {Fault::Kind::Truncated}},
                                           EndpointFault{"Garbage", {Fault::Kind::Garbage}}),
                         [](const ::testing::TestParamInfo<EndpointFault>& fault) {
                             return std::string(fault.param.name);
                         });

}  // namespace
}  // namespace vn::test
