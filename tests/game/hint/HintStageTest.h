#pragma once
// Stage 1 with its hint menu, entered the way a player enters it, and a rewarded video the test
// finishes by hand: ready or not, and ended with the result the case needs.
#include <string>
#include <vector>

#include "game/app/BuildConfig.h"
#include "game/hint/HintController.h"
#include "game/hint/HintVideo.h"
#include "game/hint/UI_Hint.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {

class HandVideo : public HintVideo {
  public:
    HandVideo() { SetCurrent(this); }
    ~HandVideo() override { SetCurrent(nullptr); }

    bool ready = true;
    int shows = 0;

    bool isAvailable_Reward() override { return ready; }
    void RewardShow() override { ++shows; }
    // As the ad front end does: the result reaches the subscribers on the main thread.
    void Finish(REWARD_RESULT result) {
        MainThreadQueue::Instance().Post([this, result] { onRewardHandler.Raise(nullptr, result); });
    }
};

class HintStageTest : public StoryStageTest {
  protected:
    virtual std::vector<std::string> Sets() { return {"SetupLoadType=Local", "HintLoadType=Local"}; }

    void EnterStage() {
        BuildConfig::SetCommandLine(Sets());
        Play("start Boot\nuntil scene Title 30\nstart Stage01\nuntil text \"夜の待合室\" 10");
        ReadToEnd();
        Back();
        Play("wait 1");
    }

    HintController& Model() { return *Controller<HintController>(); }
    UI_Hint& Menu() { return *Controller<UI_Hint>(); }

    std::string LabelText(int view) { return Menu().hint_label[std::size_t(view)]->text; }

    int Unlocked(const char* column, int hint_no) {
        Database db = Database::Open(DbManager::DatabasePath());
        const auto value = db.QueryScalar(
            std::string("SELECT MIN(") + column + ") FROM ProgressDataSource WHERE hint_no = ?", {hint_no});
        return value ? std::stoi(*value) : -1;
    }

    void OpenMenu() { Tap("BtnHintMenuShow"); }
    // Yes on the offer, the video ended with `result`, and the frames after it.
    void Watch(REWARD_RESULT result) {
        Tap("BtnHintYes");
        video.Finish(result);
        Play("wait 0.3");
    }

    HandVideo video;
};

}  // namespace vn::test
