#pragma once
// A real engine pointed at a loopback devserver that plays the maker's API and content servers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/app/BuildConfig.h"
#include "game/app/MainController.h"
#include "game/telemetry/ServerExamination.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "tests/game/data/LogCapture.h"
#include "tests/support/EngineFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/ActionLog.h"
#include "tools/devserver/MakerApi.h"
#include "tools/devserver/SettingsDocument.h"

namespace vn::test {

class TelemetryTest : public EngineFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        Configure({});
        EngineFixture::SetUp();
        MainController::APPLY_CHECK = false;
        ServerExamination::BaseURL.clear();
    }
    void TearDown() override {
        BuildConfig::SetCommandLine({});
        MainController::APPLY_CHECK = false;
        ServerExamination::BaseURL.clear();
        EngineFixture::TearDown();
        server.Stop();
    }

    // The build points at the devserver; `extra` adds or overrides settings ("NETWORK=offline").
    void Configure(std::vector<std::string> extra) {
        std::vector<std::string> sets = {"DOMAIN=" + server.BaseUrl(), "baseurl=" + server.BaseUrl() + "/",
                                         "subbaseurl=" + server.BaseUrl() + "/sub/"};
        sets.insert(sets.end(), extra.begin(), extra.end());
        BuildConfig::SetCommandLine(sets);
    }

    // One frame, after letting every request in flight finish (real time, bounded).
    void Step() {
        engine().Http().RunUntilIdle(5);
        engine().Frame();
    }
    // Frames until the condition holds; false when it did not within `max_frames`.
    bool StepUntil(const std::function<bool()>& condition, int max_frames = 600) {
        for (int i = 0; i < max_frames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // Frames until `seconds` of game time have passed.
    void StepSeconds(double seconds) {
        const double until = engine().Clock().time + seconds;
        while (engine().Clock().time < until) Step();
    }

    std::vector<RecordedRequest> RequestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (auto& r : server.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    Scene* TestScene() {
        if (!scene_) scene_ = engine().Scenes().CreateScene("TelemetryTest");
        return scene_;
    }

    DevServer server{DevServerOptions{}};
    MakerApi api{server};
    SettingsDocument settings_document{server};
    ActionLog action_log{server};

  private:
    Scene* scene_ = nullptr;
};

}  // namespace vn::test
