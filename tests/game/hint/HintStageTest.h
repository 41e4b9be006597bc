#pragma once
// Stage 1 with its hint menu, entered the way a player enters it, over the simulated ad network:
// rewarded videos load in a tenth of a second and run for one.
#include <string>
#include <vector>

#include "game/ads/AdSdk.h"
#include "game/ads/VideoAds.h"
#include "game/app/BuildConfig.h"
#include "game/hint/HintController.h"
#include "game/hint/UI_Hint.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {

class HintStageTest : public StoryStageTest {
  protected:
    virtual std::vector<std::string> Sets() {
        return {"SetupLoadType=Local", "HintLoadType=Local", "AD_REWARDED_LOAD_SECONDS=0.1",
                "AD_REWARDED_SECONDS=1"};
    }

    // `network` adds to the ad network's settings ("AD_REWARDED_FILL=0").
    void EnterStage(const std::vector<std::string>& network = {}) {
        std::vector<std::string> sets = Sets();
        sets.insert(sets.end(), network.begin(), network.end());
        BuildConfig::SetCommandLine(sets);
        // The ad manager's start-up initialises the SDK and makes the video front end on the way.
        Play("start Boot\nuntil scene Title 30\nwait 6");
        ASSERT_TRUE(AdSdk::Network().IsInitialized());
        Play("start Stage01\nuntil text \"夜の待合室\" 10");
        ReadToEnd();
        Back();
        Play("wait 1");
    }

    HintController& Model() { return *Controller<HintController>(); }
    UI_Hint& Menu() { return *Controller<UI_Hint>(); }
    VideoAds& Ads() { return *VideoAds::Instance(); }

    std::string LabelText(int view) { return Menu().hint_label[std::size_t(view)]->text; }

    int Unlocked(const char* column, int hint_no) {
        Database db = Database::Open(DbManager::DatabasePath());
        const auto value = db.QueryScalar(
            std::string("SELECT MIN(") + column + ") FROM ProgressDataSource WHERE hint_no = ?", {hint_no});
        return value ? std::stoi(*value) : -1;
    }

    void OpenMenu() { Tap("BtnHintMenuShow"); }
    // Yes on the offer, and the video left to run to its end.
    void Watch() {
        Tap("BtnHintYes");
        Play("wait 1.5");
    }
};

}  // namespace vn::test
