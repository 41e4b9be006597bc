#pragma once
// A real engine with the simulated ad network made from build settings the test chooses.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/AdSdk.h"
#include "game/app/BuildConfig.h"
#include "game/app/MainController.h"
#include "platform/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

class AdsTest : public EngineFixture {
  protected:
    void SetUp() override {
        BuildConfig::SetCommandLine({});
        MainController::APPLY_CHECK = false;
        EngineFixture::SetUp();
        log_id_ = Log::AddListener([this](Log::Level, std::string_view line) {
            std::lock_guard lock(log_mutex_);
            log_.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(log_id_);
        EngineFixture::TearDown();
        BuildConfig::SetCommandLine({});
        MainController::APPLY_CHECK = false;
    }

    // A fresh engine and data folder, for the next row of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Build settings for the network, before it is made.
    void Configure(std::vector<std::string> sets) { BuildConfig::SetCommandLine(std::move(sets)); }

    // The network, initialised with a key, as the ad manager leaves it.
    AdNetwork& InitialisedNetwork() {
        AdNetwork& network = AdSdk::Network();
        network.SetSdkKey("test-key");
        network.Initialize({});
        StepUntil([&] { return network.IsInitialized(); });
        return network;
    }

    void StepSeconds(double seconds) {
        const double until = engine().Clock().realtime + seconds - 1e-9;
        while (engine().Clock().realtime < until) engine().Frame();
    }
    bool StepUntil(const std::function<bool()>& condition, double max_seconds = 30) {
        const double until = engine().Clock().realtime + max_seconds;
        while (!condition()) {
            if (engine().Clock().realtime > until) return false;
            engine().Frame();
        }
        return true;
    }

    int LogCount(const std::string& part) {
        std::lock_guard lock(log_mutex_);
        int n = 0;
        for (const std::string& line : log_) n += line.find(part) != std::string::npos;
        return n;
    }
    void ForgetLog() {
        std::lock_guard lock(log_mutex_);
        log_.clear();
    }

  private:
    int log_id_ = 0;
    std::mutex log_mutex_;
    std::vector<std::string> log_;
};

}  // namespace vn::test
