/*
 * Loads the hint sheet, picks the row for the stage's next uncleared hint and unlocks hints or
 * answers once a reward video has paid out. Prepare starts the load and polls isPrepareWait, which
 * both the downloaded and the built-in sheet raise; CsVHintLoadedMake then fills the text lists
 * and Init reads the unlock flags from the database. RewardCall leads to Rewardok or Rewardng, and
 * the two tab methods show what is unlocked at that moment.
 */
#include "game/hint/HintController.h"

#include "game/app/MainController.h"
#include "game/engine/Activate.h"
#include "game/engine/GameSound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {

// The sheet's columns: progress note, hint text, answer key, answer text.
constexpr std::size_t kSheetColumns = 4;

}  // namespace

QueryManager& HintController::Db() {
    return *querymanager.Get();
}

// Stage 3 gives "Hint3_0", the key under which Rewardok stores the second hint's unlock.
std::string HintController::Hint2Key() const {
    return "Hint" + std::to_string(stagenum) + "_0";
}

void HintController::Start() {
    StartTask(Prepare(), "HintController.Prepare");
}

void HintController::OnDestroy() {
    // The loader may hold these callbacks longer than this controller exists, so they are taken
    // back here.
    if (HttpCsvLoader* loader = httpcsvloader.Get()) {
        loader->HintCompleteHandler.Remove(loaded_token_);
        loader->FailedHandler.Remove(failed_token_);
    }
    reward_.Unsubscribe();
}

Task HintController::Prepare() {
    // Lowered before HintLoad, since a sheet that arrives raises it again; true means the wait is
    // over.
    isPrepareWait = false;
    isnowshow_hint = true;
    if (MainController::isHintLoadType() == HintLoadType::Local) isPrepareWait = true;
    co_await WaitSeconds(0.5);
    HintLoad();
    progresslist.clear();
    hintlist.clear();
    answerlist.clear();
    answertxtlist.clear();
    while (!isPrepareWait) co_await WaitSeconds(0.1);
    CsVHintLoadedMake();
}

void HintController::HintLoad() {
    if (MainController::isHintLoadType() == HintLoadType::Local) {
        UseBuiltInSheet("");
        CsVHintLoadedMake();
        return;
    }
    HttpCsvLoader& loader = *httpcsvloader.Get();
    // Drops the registrations of an earlier load, so that calling this again does not handle one
    // sheet twice.
    loader.HintCompleteHandler.Remove(loaded_token_);
    loader.FailedHandler.Remove(failed_token_);
    // The callbacks hold a Ref and look it up when they run, because the answer may come after
    // this controller is gone.
    const Ref<HintController> self(this);
    loaded_token_ = loader.HintCompleteHandler.Add([self](const std::string& text) {
        if (HintController* c = self.Get()) c->CSVHintLoaded(text);
    });
    // The loader has retried by then; a sheet that never comes must not leave the menu waiting.
    failed_token_ = loader.FailedHandler.Add([self](const std::string& sheet) {
        if (HintController* c = self.Get(); c && sheet == "HINT")
            c->UseBuiltInSheet("HINT シートが届かないので内蔵の HINT シートを使います");
    });
    // The sheet name is a static of the loader, so it has to be set before the load starts.
    HttpCsvLoader::SHEET_NAME = "HINT";
    loader.CSVHintLoadStart();
}

void HintController::CSVHintLoaded(const std::string& text) {
    Rows rows = csvreader.ParseCSV(text);
    // Only the first row's width is checked here; shorter rows further down are padded by cell()
    // in CsVHintLoadedMake.
    if (rows.empty() || rows[0].size() < kSheetColumns) {
        UseBuiltInSheet("届いた HINT シートに " + std::to_string(kSheetColumns) +
                        " 列の見出し行がないので内蔵の HINT シートを使います");
        return;
    }
    res = std::move(rows);
    isPrepareWait = true;
}

void HintController::UseBuiltInSheet(const std::string& why) {
    if (!why.empty()) Log::Warn(why);
    MainController::loadResource();
    std::optional<std::string> text;
    if (MainController::myresources) text = MainController::myresources->LoadText("HINT");
    // Without the bundle the menu keeps its neutral text; the bundle has logged why.
    if (text) res = csvreader.ParseCSV(*text);
    // Raised even when no text was found, as Prepare would otherwise poll forever.
    isPrepareWait = true;
}

void HintController::CsVHintLoadedMake() {
    progresslist.clear();
    hintlist.clear();
    answerlist.clear();
    answertxtlist.clear();
    // The hint number is the row index as it stands: number 3 reads res[3], the third row below
    // the headings.
    const int number = Db().GetNoClearHintno(stagenum);
    if (res && number >= 0 && std::size_t(number) < res->size()) {
        const std::vector<std::string>& row = (*res)[std::size_t(number)];
        auto cell = [&row](std::size_t i) { return i < row.size() ? row[i] : std::string(); };
        // The hint text is added even when blank, while the other three lists stay empty for a
        // blank cell, so they must be checked before their first entry is read.
        hintlist.push_back(cell(1));
        if (!cell(0).empty()) progresslist.push_back(cell(0));
        if (!cell(2).empty()) answerlist.push_back(cell(2));
        if (!cell(3).empty()) answertxtlist.push_back(cell(3));
    } else if (res && missing_rows_.insert(number).second) {
        // missing_rows_ lets each number through once, so rebuilding the lists does not repeat the
        // warning.
        Log::Warn("HINT シートに " + std::to_string(number) + " 番のヒントの行がありません (" +
                  std::to_string(res->size()) + " 行)");
    }
    Init();
}

void HintController::Init() {
    hint_no = Db().GetNoClearHintno(stagenum);
    isHint = Db().GetProgressHint(hint_no);
    isAnswer = Db().GetProgressAnswer(hint_no);
}

bool HintController::isHintsee() {
    // Number and flag are read afresh on each call, as clearing a hint moves the stage on to
    // another number. Only a flag of 1 counts as unlocked.
    hint_no = Db().GetNoClearHintno(stagenum);
    isHint = Db().GetProgressHint(hint_no);
    return isHint == 1;
}

bool HintController::isAnswersee() {
    hint_no = Db().GetNoClearHintno(stagenum);
    isAnswer = Db().GetProgressAnswer(hint_no);
    return isAnswer == 1;
}

void HintController::Rewardok() {
    // Also refreshes hint_no through Init, so the unlock below is written for the hint that is
    // current now.
    CsVHintLoadedMake();
    if (isHintReward) {
        Db().UpdProgressHint(hint_no);
        // The second hint narrows the first, so the first hint's unlock opens it for the stage.
        if (SettingsStore* store = SettingsStore::Current()) {
            store->SetString(Hint2Key(), "unlock");
            if (!store->Save()) Log::Error("HintController: " + Hint2Key() + " could not be saved");
        }
        isnowshow_hint = true;
        // Reads isHint back after the update; the answer branch leaves that to isAnswersee.
        Init();
    } else {
        Db().UpdProgressAnswer(hint_no);
        isTextKotaeReward = false;
    }
}

void HintController::Rewardng() {
    Activate(HintErrWindow, true);
}

void HintController::RewardCall() {
    const Ref<HintController> self(this);
    const bool showing = reward_.ShowAndSubscribe([self](VideoAds* sender, VideoAds::REWARD_RESULT result) {
        if (HintController* c = self.Get()) c->RewardHandler(sender, result);
    });
    // When no video could be shown no result will arrive, so a failure is posted here and the
    // player still gets the error window.
    if (!showing)
        RewardSubscription::PostOutcome(VideoAds::REWARD_RESULT::FAILED, {}, [self] {
            if (HintController* c = self.Get()) c->Rewardng();
        });
}

void HintController::RewardHandler(VideoAds*, VideoAds::REWARD_RESULT result) {
    // Ends the subscription before the outcome is posted, so one showing pays out at most once.
    reward_.Unsubscribe();
    const Ref<HintController> self(this);
    RewardSubscription::PostOutcome(
        result,
        [self] {
            if (HintController* c = self.Get()) c->Rewardok();
        },
        [self] {
            if (HintController* c = self.Get()) c->Rewardng();
        });
}

void HintController::HintErrWindowClose() {
    GameSound::PlaySE("keyboard1");
    Activate(HintErrWindow, false);
}

void HintController::SetTabLook(const Ref<GameObject>& tab, std::size_t look) {
    GameObject* object = tab.Get();
    // An absent tab or a look without a sprite leaves the tab unchanged.
    if (!object || look >= KotaeTabSprites.size()) return;
    if (auto* sprite = object->GetComponent<Sprite>()) sprite->SetArt(KotaeTabSprites[look]);
}

void HintController::push_Hint_tabbtn() {
    Activate(HintTabBtn, true);
    Activate(KotaeTabBtn, true);
    // Look 0 marks the chosen tab and look 1 the other; push_Kotae_tabbtn sets them the other way
    // round.
    SetTabLook(KotaeTabBtn, 1);
    SetTabLook(HintTabBtn, 0);
    Activate(box_kotae, false);
    Activate(AnswerView, false);
    if (GameObject* view = AnswerView.Get())
        if (GameObject* text = view->Find("kotae_text")) text->SetActive(false);
    // The box appears only while the hint is locked. Front stays on either way here, whereas on
    // the answer tab it follows the unlock.
    Activate(box, !isHintsee());
    Activate(Front, true);
    isnowshow_hint = true;
}

void HintController::push_Kotae_tabbtn() {
    Activate(HintTabBtn, true);
    Activate(KotaeTabBtn, true);
    SetTabLook(KotaeTabBtn, 0);
    SetTabLook(HintTabBtn, 1);
    // Read once, so that the box, the front, the view and its text all follow the same answer.
    const bool unlocked = isAnswersee();
    Activate(box_kotae, !unlocked);
    Activate(Front, unlocked);
    Activate(AnswerView, unlocked);
    if (GameObject* view = AnswerView.Get())
        if (GameObject* text = view->Find("kotae_text")) text->SetActive(unlocked);
    isnowshow_hint = false;
}

}  // namespace vn
