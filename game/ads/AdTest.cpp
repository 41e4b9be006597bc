/*
 * Runs the two start-up loaders one after the other in a single task and mirrors their state on
 * the panel. Load awaits the settings document directly, but starts the catalogue loader as a task
 * of its own and polls its shared progress once a frame.
 */
#include "game/ads/AdTest.h"

#include <cstdio>

#include "game/ads/AdDataUtility.h"
#include "game/ads/LoadXmlUtility.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace vn {

void AdTest::Start() {
    StartTask(Load(), "AdTest.Load");
}

void AdTest::ShowProgress() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f%%", AdDataUtility::ProgressRate());
    rate->SetText(text);
    progressbar->SetValue(AdDataUtility::Progress);
}

Task AdTest::Load() {
    panel->SetActive(true);
    rate->SetText("Load XML...");
    co_await LoadXmlUtility::ILoad();
    rate->SetText("Load XML Finish");
    co_await NextFrame();
    StartTask(AdDataUtility::IDataDeserialize(1), "AdTest.Catalogue");
    while (!AdDataUtility::IsDone) {
        ShowProgress();
        co_await NextFrame();
    }
    // The loop ends without drawing the finished state, so the last figure is drawn here and given
    // a frame.
    ShowProgress();
    co_await NextFrame();
    rate->SetText("Completed!");
    complete_ = true;
    co_await WaitSeconds(kCompletedSeconds);
    panel->SetActive(false);
}

}  // namespace vn
