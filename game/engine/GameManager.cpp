/*
 * Runs the play of a scene. Start launches SceneStart, and Update passes a pointer press to
 * TapCheck, which finds the object hit and hands it to Gimmic. Buttons and set-up change rooms
 * through LocationMove, which also refreshes the toolbar. A clear may pass through
 * ClearSequenceStart and PreStageClear before StageClear, and clear_sequence_ shuts out taps
 * meanwhile. ToolbarFade hands control to the player by releasing buttons and blockers. The Sc
 * functions at the end mostly swap a pair of objects between an open and a closed look.
 */
#include "game/engine/GameManager.h"

#include <charconv>

#include "game/ads/AdManager.h"
#include "game/ads/AdUtility.h"
#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/ClearManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ItemManager.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

namespace {

// A missing holder, or one without a camera, falls back to the given default.
Camera* CameraOf(const Ref<GameObject>& holder, Camera* fallback) {
    if (GameObject* o = holder.Get())
        if (auto* camera = o->GetComponent<Camera>()) return camera;
    return fallback;
}

}  // namespace

void GameManager::Start() {
    StartTask(SceneStart(), "GameManager.SceneStart");
}

void GameManager::Update() {
    Input* input = Input::Current();
    // Taps stop during the clear sequence, but StageUpdate below keeps running.
    if (input && input->GetPointerDown() && !clear_sequence_) TapCheck(input->PointerPosition());
    StageUpdate();
}

void GameManager::TapCheck(Vec2 pointer) {
    Camera* ui_view = CameraOf(ui_camera, Camera::Ui());
    Camera* main_view = CameraOf(main_camera, Camera::Main());
    const Ray ray = main_view->ScreenPointToRay(pointer);
    const Vec2 point = ui_view->ScreenToWorldPoint(pointer).xy();
    ++point_queries_;
    // The 2D layer is asked first and ends the search, so a tap on something there does not also
    // reach the 3D object behind it.
    if (Collider2D* hit2d = Physics2D::OverlapPoint(point)) {
        Gimmic(nullptr, hit2d->Owner());
        return;
    }
    ++ray_casts_;
    RaycastHit hit;
    if (Physics::Raycast(ray, kInfinity, hit)) Gimmic(hit.object, nullptr);
}

void GameManager::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    if (gimmic_limiter) return;
    if (obj3d) {
        const std::string name = obj3d->Name();
        Log::Info("Gimmic: " + name);
        if (up_screen) {
            // The list is copied, so the loop does not depend on what opening a view does to the
            // original.
            const std::vector<Ref<GameObject>> views = up_screen->objects;
            for (const auto& view : views) {
                if (!view || view->Name() != name) continue;
                UpscreenShow(name, UpscreenMode::Upscreen);  // which plays its sound
            }
        }
        // Started for a 3D tap even when no close-up has the object's name; a 2D tap does not
        // start it.
        StartTask(GimmicLimiter(), "GameManager.GimmicLimiter");
    } else if (obj2d) {
        Log::Info("Gimmic 2D: " + obj2d->Name());
    }
}

Task GameManager::GimmicLimiter() {
    gimmic_limiter = true;
    // For 0.05 s Gimmic returns at once, so a quick second tap cannot open the same view again.
    co_await WaitSeconds(0.05);
    gimmic_limiter = false;
}

void GameManager::LocationMove(const std::string& move) {
    ScreenManager* screens = screen.Get();
    if (!screens) return;
    const int n = screens->now_screen;
    // Above stage 8 the words move nothing and only numbers work: in stage 99 "left" keeps the
    // room, while "1" goes to room 1.
    const bool in_stage = stage_num() <= 8;
    if (move == "left") {
        // The words step between neighbours: left goes from 0 to 1, right from 1 to 0, and center
        // from 2 to 1. From other rooms they leave the room as it is.
        if (n == 0 && in_stage) screens->ScreenMove(1);
    } else if (move == "right") {
        if (n == 1 && in_stage) screens->ScreenMove(0);
    } else if (move == "center") {
        if (n == 2 && in_stage) screens->ScreenMove(1);
    } else {
        int target = 0;
        const auto [end, error] = std::from_chars(move.data(), move.data() + move.size(), target);
        // The whole text has to be a number, so "2" is taken and "2a" is refused before anything
        // changes.
        if (error != std::errc() || end != move.data() + move.size()) {
            Log::Warn("LocationMove: \"" + move + "\" is no move");
            return;
        }
        screens->ScreenMove(target);
    }
    // From here on the code runs even when the room stayed the same, so LocationEvent needs its
    // own flag to act once.
    LocationEvent(screens->now_screen);
    if (ToolbarView* tool = Tool()) {
        tool->ChangeBtnMove(screens->now_screen);
        const int now = screens->now_screen;
        if (now >= 0 && now < int(screens->settings.size())) tool->ChangeLocationLabel(screens->settings[now].name);
    }
}

void GameManager::LocationEvent(int screen_num) {
    // Passes in stage 3 on the first arrival in room 1; the flag is set before the record, so a
    // missing querymanager is reported once.
    if (stage_num() != 3 || screen_num != 1 || st03Move_flg != 0) return;
    st03Move_flg = 1;
    if (QueryManager* db = querymanager.Get())
        db->UpdObjectData("St03_Move", "OPEN");
    else
        Log::Error("GameManager: no querymanager set on " + Owner()->Path() + "; St03_Move not recorded");
}

void GameManager::TapBtnAction() {
    // The pending text_gimmic is dropped only when the line has finished; a tap that merely skips
    // the scroll keeps it.
    if (StoryText* text = Text())
        if (text->text_completed) text->text_gimmic.clear();
}

void GameManager::BackBtnAction() {
    CommonText(up_screen ? up_screen->now_up : std::string());
    if (item_get_flg) {
        // Undoes what UpscreenSituation set for a pickup, so the item boxes take presses again.
        item_get_flg = false;
        btn->item_limiter = false;
    }
    if (PortraitLayer* chara = ui->chara.Get())
        if (IsActive(chara->chara_coins_body)) Activate(chara->chara_coins_body, false);
}

void GameManager::CommonText(const std::string& now_up) {
    // "TextUp" is the view TextShow opens when a text has none under it, so it closes along with
    // its text. Over any other view only the text goes and the view stays.
    if (now_up == "TextUp")
        UpscreenClose();
    else
        TextClose();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!AdUtility::IsAd()) return;
    if (paused)
        GameSound::PauseAll();
    else if (stage_num() > 0)
        GameSound::ResumeAll();
}

Task GameManager::SceneStart() {
    ui->InitUI();
    if (item) item->InitItem();
    if (screen) screen->InitScreen();
    if (up_screen) up_screen->InitUpscreen();
    // Keeps taps off the room during set-up; ToolbarFade lifts it through ScreenActive(true).
    if (screen) Activate(screen->blocker, true);
    // Passed as text, so the first room takes the same path as a button press and sets the label
    // and buttons too.
    LocationMove(std::to_string(start_location));
    co_await WaitSeconds(1);
    // The ads start on their own task, so the hint texts do not wait for them.
    StartTask(AdsInit(), "GameManager.AdsInit");
    co_await HintTextInit(stage_num());
}

Task GameManager::AdsInit() {
    co_await NextFrame();
    // Started from the server check the manager is already there; a stage entered directly makes
    // one, which initialises the SDK at once.
    AdManager::Instance();
}

Task GameManager::HintTextInit(int stage) {
    // File, key stem and where the text goes, one after the other.
    const std::pair<const char*, const char*> texts[] = {
        {"hint01", "hint"}, {"answer", "answer"}, {"hint02", "hint"}};
    std::string* targets[] = {&hint_dl, &answer_dl, &hint2_dl};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        HintTextDL* dl = ui->text_dl.Get();
        if (!dl) break;
        // One download at a time: the first and third files share the key "hint", so each result
        // has to be read before the next Init.
        co_await dl->Init(stage, std::vector<std::string>(1, texts[i].first));
        // The downloader is fetched again after the wait, as it may have gone; its text then stays
        // as it was.
        if ((dl = ui->text_dl.Get())) *targets[i] = dl->GetData(texts[i].second);
    }
    if (UI_Hint* hint = Hint()) hint->SetHintText(hint_dl, answer_dl, hint2_dl);
}

void GameManager::ClearSequenceStart() {
    clear_sequence_ = true;
    // Saved at the start, so leaving during the clear scenes does not lose it. StageClear saves
    // again with the same values.
    SaveClear();
}

void GameManager::SaveClear() {
    if (ClearManager* record = clear.Get())
        record->StageSave();
    else
        Log::Error("GameManager: no ClearManager set on " + Owner()->Path() + "; the clear is not saved");
}

Task GameManager::PreStageClear() {
    // Closing the view unblocks the room and may show the banner, so it has to come before the
    // lines that block the screens and hide the banner.
    UpscreenClose();
    ScreenActive(false);
    HoldBars(true);
    AdsBanner(false);
    Activate(fade_2, true);
    GameSound::StopFadeBGM(2);
    // As long as the music's fade, so the caller goes on in silence.
    co_await WaitSeconds(2);
}

Task GameManager::StageClear() {
    // The steps of PreStageClear are repeated for a stage that comes straight here; after that
    // method they change nothing more.
    GameSound::StopFadeBGM(1);
    ScreenActive(false);
    HoldBars(true);
    AdsBanner(false);
    if (ClearManager* record = clear.Get())
        record->StartTask(record->ServerSend(), "ClearManager.ServerSend");
    SaveClear();
    ads_limiter = false;
    clear_sequence_ = true;  // a stage may come here without the earlier steps
    if (ClearPanel* panel = ClearUi()) co_await panel->ClearShow(0);
    // Reached when the panel's button takes taps, or at once without a panel; TapCheck then works
    // again.
    clear_sequence_ = false;
}

Task GameManager::ToolbarFade(std::string mode, float seconds) {
    if (mode != "in") {
        Log::Warn("ToolbarFade: only \"in\" is known, not \"" + mode + "\"");
        co_return;
    }
    // The bars are already visible during the fade, so their buttons are held until it ends.
    btn->AllBtnLimiter(true);
    if (ToolbarView* tool = Tool()) tool->FadeBarsIn(seconds);
    co_await WaitSeconds(seconds);
    AdsBanner(true);
    btn->AllBtnLimiter(false);
    ScreenActive(true);
}

void GameManager::Sc00_Star() {
    ScreenManager* screens = screen.Get();
    if (!screens) return;
    screens->sc00_counter += float(Time::DeltaTime());
    // Frame times add up to 10 s between draws: at 0.5 s a frame, the twentieth call draws. The
    // star flies only on a 0.
    if (screens->sc00_counter < 10) return;
    screens->sc00_counter = 0;
    if (Random::Range(0, 3) == 0) StartTask(Sc00_StarAnimation(), "GameManager.Sc00_StarAnimation");
}

Task GameManager::Sc00_StarAnimation() {
    GameObject* star = screen ? screen->sc00_star.Get() : nullptr;
    if (!star) co_return;
    auto* move = star->GetComponent<TweenPosition>();
    auto* fade = star->GetComponent<TweenAlpha>();
    // Both tweens go back to their start before the star is switched on, so it does not flash
    // where the last flight ended.
    if (move) move->ResetToBeginning();
    if (fade) fade->ResetToBeginning();
    star->SetActive(true);
    if (move) move->PlayForward();
    if (fade) fade->PlayForward();
    // The raw pointer may be stale after 3 s, so the star is hidden through a Ref.
    const Ref<GameObject> keep(star);
    co_await WaitSeconds(3);
    Activate(keep, false);
}

Task GameManager::Sc04_Flog() {
    GameSound::PlaySE("comm_flog");
    // Entry 0 is the frog and entry 1 the ripple; with fewer, only the sound plays.
    if (!up_screen || up_screen->sc04_flog.size() < 2) co_return;
    const Ref<GameObject> frog = up_screen->sc04_flog[0];
    if (GameObject* ripple = up_screen->sc04_flog[1].Get())
        if (auto* fade = ripple->GetComponent<TweenAlpha>()) {
            fade->ResetToBeginning();
            fade->PlayForward();
        }
    // The frog takes no taps for 1 s, so the ripple's fade is not restarted halfway.
    if (GameObject* o = frog.Get())
        if (auto* collider = o->GetComponent<Collider>()) collider->SetEnabled(false);
    co_await WaitSeconds(1);
    if (GameObject* o = frog.Get())
        if (auto* collider = o->GetComponent<Collider>()) collider->SetEnabled(true);
}

void GameManager::Toggle(const std::vector<Ref<GameObject>>& pair, bool open) {
    // Entry 0 is the open look and entry 1 the closed one, and exactly one is switched on. A pair
    // with fewer than two entries is left alone.
    if (pair.size() < 2) return;
    Activate(pair[0], open);
    Activate(pair[1], !open);
}

void GameManager::OpenClose(const std::vector<Ref<GameObject>>& pair, bool open, bool sound,
                            const char* effect) {
    // With sound false the look changes silently, and the effect plays even if the pair is
    // incomplete.
    if (sound) GameSound::PlaySE(effect);
    Toggle(pair, open);
}

void GameManager::Sc00_Open_Bag(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc00_bag_open, open, sound, "comm_zipper");
}
void GameManager::Sc01_Open_Can(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc01_can_open, open, sound, "comm_open_01");
}
void GameManager::Sc01_Open_Box(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc01_box_open, open, sound, "comm_open_01");
}
void GameManager::Sc02_Open_Office(bool open, bool sound) {
    // The office has a pair in the room and another in the close-up. Both are switched so the
    // views agree, which is why the sound is played here once and not through OpenClose.
    if (sound) GameSound::PlaySE("comm_drawer_01");
    if (screen) Toggle(screen->sc02_office_open, open);
    if (up_screen) Toggle(up_screen->sc02_office_open, open);
}
void GameManager::Sc02_Open_Box(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc02_box_open, open, sound, "comm_drawer_02");
}
void GameManager::Sc03_Vase_Move(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc03_vase_move, open, sound, "comm_put_02");
}
void GameManager::Sc03_Open_Bag(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc03_bag_open, open, sound, "comm_open_03");
}
// Each cushion has its own pair, so one can be open while the others stay closed.
void GameManager::Sc03_Open_Cushion_01(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc03_cushion_01_open, open, sound, "comm_cloth");
}
void GameManager::Sc03_Open_Cushion_02(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc03_cushion_02_open, open, sound, "comm_cloth");
}
void GameManager::Sc03_Open_Cushion_03(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc03_cushion_03_open, open, sound, "comm_cloth");
}
void GameManager::Sc04_Open_Locker(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc04_locker_open, open, sound, "comm_open_04");
}
void GameManager::Sc04_Open_Bag(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc04_bag_open, open, sound, "comm_zipper");
}
void GameManager::Sc05_Open_Switch(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc05_switch_open, open, sound, "comm_open_01");
}
void GameManager::Sc05_Open_Drawer(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc05_drawer_open, open, sound, "comm_drawer_03");
}
void GameManager::Sc06_Open_Chest(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc06_chest_open, open, sound, "comm_open_05");
}
void GameManager::Sc06_Open_Drawer_01(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc06_drawer_01_open, open, sound, "comm_drawer_01");
}
void GameManager::Sc06_Open_Drawer_02(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc06_drawer_02_open, open, sound, "comm_drawer_01");
}
void GameManager::Sc06_Open_Box(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc06_box_open, open, sound, "comm_open_02");
}
// Without close-ups this neither plays nor switches anything, like the other functions here that
// go through OpenClose.
void GameManager::Sc08_Open_Storage(bool open, bool sound) {
    if (up_screen) OpenClose(up_screen->sc08_storage_open, open, sound, "comm_open_01");
}

}  // namespace vn
