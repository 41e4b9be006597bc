#pragma once
// The telemetry fixture with the content server's catalogue and the in-house ad page on its
// devserver, and the ad layer's class-level state put back between tests.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/ads/AdDataUtility.h"
#include "game/ads/JsonCheck.h"
#include "game/ads/LoadXmlUtility.h"
#include "game/telemetry/ActDataUtility.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/telemetry/TelemetryTest.h"
#include "tools/devserver/CatalogueServer.h"
#include "tools/devserver/InHouseAdPage.h"

namespace vn::test {

// A fault played on the paths under `path`.
struct EndpointFault {
    const char* path;
    Fault fault;
};

class CatalogueFixture : public TelemetryTest {
  protected:
    void SetUp() override {
        TelemetryTest::SetUp();
        ResetAdState();
    }
    void TearDown() override {
        ResetAdState();
        TelemetryTest::TearDown();
    }

    static void ResetAdState() {
        AdDataUtility::adcode_version = 0;
        AdDataUtility::Progress = 0;
        AdDataUtility::IsDone = false;
        JsonCheck::jsonreads.clear();
        JsonCheck::IsError = false;
        LoadXmlUtility::doc.reset();
        LoadXmlUtility::IsTimeout = false;
        LoadXmlUtility::OnLoadTimeout.Clear();
        LoadXmlUtility::TimeoutSeconds = 10;
        ActDataUtility::Reload();
    }

    // Runs a task on an object of a scene of the test's own until it ends.
    void RunToEnd(Task task, int max_frames = 2000) {
        GameObject* host = TestScene()->AddRoot(std::make_unique<GameObject>("TaskHost"));
        Component* owner = host->AddComponent<Component>();
        TaskHandle handle = owner->StartTask(std::move(task), "test");
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }, max_frames));
    }

    // The catalogue refresh as a start runs it; the progress seen after every frame.
    std::vector<float> Refresh() {
        GameObject* host = TestScene()->AddRoot(std::make_unique<GameObject>("Refresh"));
        Component* owner = host->AddComponent<Component>();
        TaskHandle handle = owner->StartTask(AdDataUtility::IDataDeserialize(), "refresh");
        std::vector<float> progress;
        EXPECT_TRUE(StepUntil(
            [&] {
                progress.push_back(AdDataUtility::Progress);
                return !handle.IsRunning();
            },
            2000));
        return progress;
    }

    std::filesystem::path CacheDir() { return std::filesystem::path(engine().Options().data_dir) / "cache"; }
    std::string Cached(const std::string& name) {
        std::ifstream in(CacheDir() / (name + ".json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string BuiltIn(const std::string& name) {
        std::ifstream in(std::filesystem::path(VN_CONTENT_DIR) / "json" / (name + ".json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CatalogueServer catalogue{server, VN_CONTENT_DIR};
    InHouseAdPage in_house_ad{server};
};

}  // namespace vn::test
