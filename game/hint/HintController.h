#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/app/CSVReader.h"
#include "game/app/HttpCsvLoader.h"
#include "game/data/QueryManager.h"
#include "game/hint/RewardSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/task/Task.h"

namespace vn {

// The hint model of a stage scene: the HINT sheet, the hint number of the first unfinished step,
// whether its hint and answer are unlocked, and the recording of an unlock. The scene holds one, on
// an object named "HintController". It can also drive a small window of its own (tab buttons, covers
// over the locked texts, an error window); a scene that has none leaves those fields empty.
class HintController : public Component {
  public:
    using Rows = std::vector<std::vector<std::string>>;

    int stagenum = 0;
    Ref<QueryManager> querymanager;
    Ref<HttpCsvLoader> httpcsvloader;
    CSVReader csvreader;
    std::optional<Rows> res;  // the parsed sheet; row N belongs to hint N, row 0 to "no open step"
    std::vector<std::string> progresslist;
    std::vector<std::string> hintlist;
    std::vector<std::string> answerlist;
    std::vector<std::string> answertxtlist;
    int hint_no = 0;
    int isHint = 9;
    int isAnswer = 9;
    bool isHintReward = false;
    bool isKotaeReward = false;
    bool isTextKotaeReward = false;
    bool isnowshow_hint = true;
    bool isPrepareWait = false;

    Ref<GameObject> HintErrWindow;
    Ref<GameObject> box;        // covers the locked hint
    Ref<GameObject> box_kotae;  // covers the locked answer
    Ref<GameObject> Front;
    Ref<GameObject> AnswerView;  // with a child "kotae_text"
    Ref<GameObject> HintTabBtn;
    Ref<GameObject> KotaeTabBtn;
    std::vector<std::string> KotaeTabSprites;  // the tab buttons' art: 0 selected, 1 not

    void Start() override;
    void OnDestroy() override;

    void HintLoad();
    void CSVHintLoaded(const std::string& text);
    void CsVHintLoadedMake();
    void Init();
    bool isHintsee();
    bool isAnswersee();
    void Rewardok();
    void Rewardng();

    void RewardCall();
    void RewardHandler(VideoAds* sender, VideoAds::REWARD_RESULT result);
    void HintErrWindowClose();
    void push_Hint_tabbtn();
    void push_Kotae_tabbtn();

    // The settings key whose "unlock" makes the stage's second hint selectable.
    std::string Hint2Key() const;

  private:
    Task Prepare();
    void UseBuiltInSheet(const std::string& why);
    void SetTabLook(const Ref<GameObject>& tab, std::size_t look);
    QueryManager& Db();

    RewardSubscription reward_;
    int loaded_token_ = 0;
    int failed_token_ = 0;
    std::set<int> missing_rows_;  // hint numbers the sheet has no row for, each logged once
};

}  // namespace vn
