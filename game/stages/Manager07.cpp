/*
 * Runs one stage's puzzle by turning taps on scene objects into item pickups, item uses and timed
 * unlock sequences. Gimmic looks up the tapped object's name in a table of method pointers and
 * calls the row it finds. Rows that need pauses start a coroutine, and the unlock coroutines end
 * by switching on the collider of what has just been unlocked. BackBtnAction is the other driver:
 * it shuts opened containers again, moves the chest's state on and starts the ending once
 * clear_flg is set.
 */
#include "game/stages/Manager07.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/Registry.h"

namespace vn {

// The table is a function-local static, built at the first call and shared by the later ones. Keys
// are the exact names of scene objects, so renaming an object without its key here cuts it off
// from its action. Both stacked cup pictures share one row, and St07_Input goes straight to
// TextClose.
const std::map<std::string, Manager07::Row>& Manager07::TapTable() {
    static const std::map<std::string, Row> table = {
        {"St07_Chara", &Manager07::UseCase},
        {"Sc06_Box_Close", &Manager07::TapBoxClose},
        {"Sc06_Box_Open", &Manager07::TapBoxOpen},
        {"Sc06_Chest_Close", &Manager07::TapChestClose},
        {"Sc06_Chest_Open", &Manager07::TapChestOpen},
        {"Sc06_Drawer_Close_01", &Manager07::TapDrawerClose01},
        {"Sc06_Drawer_Close_02", &Manager07::TapDrawerClose02},
        {"Sc06_Drawer_Open_01", &Manager07::TapDrawerOpen01},
        {"Sc06_Drawer_Open_02", &Manager07::TapDrawerOpen02},
        {"Sc07_Poster", &Manager07::TapPoster},
        {"Sc07_Birdfeed", &Manager07::UseBirdfeed},
        {"St07_Birdfeed", &Manager07::GetBirdfeed},
        {"St07_Key", &Manager07::GetKey},
        {"St07_Lock", &Manager07::UseKey},
        {"St07_Case", &Manager07::GetCase},
        {"St07_Case_Close", &Manager07::TapCaseClose},
        {"St07_Case_Open", &Manager07::TapCaseOpen},
        {"St07_Oil", &Manager07::GetOilcan},
        {"St07_Set_Oil", &Manager07::UseOil},
        {"St07_Bag_Close", &Manager07::TapBagClose},
        {"St07_Bag_Open", &Manager07::TapBagOpen},
        {"St07_RingCase", &Manager07::GetRingCase},
        {"Up_CupBox_01", &Manager07::GetCup01},
        {"Up_CupBox_02", &Manager07::GetCup02},
        {"St07_Set_Cup_01", &Manager07::TapSetCup01},
        {"St07_Set_Cup_02", &Manager07::TapSetCup02},
        {"St07_Set_Cup_03", &Manager07::TapSetCupStacked},
        {"St07_Set_Cup_04", &Manager07::TapSetCupStacked},
        {"St07_Record", &Manager07::TapRecord},
        {"St07_Ticket", &Manager07::TapTicket},
        {"St07_Input", &Manager07::TextClose},
    };
    return table;
}

std::vector<std::string> Manager07::TapTableNames() const {
    return TapTableKeys(TapTable());
}

Manager07::Row Manager07::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

// The three steps run strictly in turn: the base start, the opening, then the intro text, which
// BackBtnAction later asks DismissIntro about.
Task Manager07::SceneStart() {
    co_await GameManager::SceneStart();
    co_await StageOpening();
    TextShow("Intro", 0);
}

void Manager07::StageUpdate() {
    GameManager::StageUpdate();
}

// The base handler runs first, for taps with no 3D object too; obj2d is only passed on to it. The
// row is tested before the call because most of a scene's objects may have no row, and calling a
// null member pointer is undefined.
void Manager07::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

void Manager07::TapBtnAction() {
    GameManager::TapBtnAction();
}

void Manager07::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

// A press that dismisses the intro doesn't also start the ending, since DismissIntro is asked
// first. The containers are then shut without sound, each only if its open view shows.
void Manager07::BackBtnAction() {
    GameManager::BackBtnAction();
    if (!DismissIntro() && clear_flg) StartTask(ClearEvent2(), "Manager07.ClearEvent2");
    if (up_screen) {
        if (OpenViewShows(up_screen->sc06_box_open)) Sc06_Open_Box(false, false);
        // A state of 1 means the chest was just reopened beneath an item's close-up, so this press
        // must leave it open.
        if (OpenViewShows(up_screen->sc06_chest_open) && item_chest_open_limmit != 1)
            Sc06_Open_Chest(false, false);
        if (OpenViewShows(up_screen->sc06_drawer_01_open)) Sc06_Open_Drawer_01(false, false);
        if (OpenViewShows(up_screen->sc06_drawer_02_open)) Sc06_Open_Drawer_02(false, false);
    }
    if (OpenViewShows(st07_case_open)) St07_Open_Case(false, false);
    if (OpenViewShows(st07_bag_open)) St07_Open_Bag(false, false);
    // This has to follow the chest test above. Example: taking the case moves the state from 0 to
    // 1; the first back press skips the closing and sets 2; the next press finds 2 and may shut
    // the chest. Stepping to 2 earlier would shut it on the first press.
    if (item_chest_open_limmit == 1) item_chest_open_limmit = 2;
    if (FollowUpDue(get_case_flg)) TextShow("Stage", 18);
}

void Manager07::TapBoxClose() {
    TextShow("Stage", 12);
}

void Manager07::TapBoxOpen() {
    Sc06_Open_Box(false, true);
}

// The row is named after the state of the object tapped, not after the action: a tap on the closed
// chest opens it, and TapChestOpen shuts it. The drawer, case and bag pairs work the same way.
void Manager07::TapChestClose() {
    TextClose();
    Sc06_Open_Chest(true, true);
}

void Manager07::TapChestOpen() {
    Sc06_Open_Chest(false, true);
}

void Manager07::TapDrawerClose01() {
    TextClose();
    Sc06_Open_Drawer_01(true, true);
}

void Manager07::TapDrawerClose02() {
    TextClose();
    Sc06_Open_Drawer_02(true, true);
}

void Manager07::TapDrawerOpen01() {
    Sc06_Open_Drawer_01(false, true);
}

void Manager07::TapDrawerOpen02() {
    Sc06_Open_Drawer_02(false, true);
}

// check_poster lets the record be made on the first tap only; later taps do nothing here.
void Manager07::TapPoster() {
    if (check_poster != 0) return;
    check_poster = 1;
    Record("St07_CheckPoster", "OPEN");
}

void Manager07::TapCaseClose() {
    TextClose();
    St07_Open_Case(true, true);
}

void Manager07::TapCaseOpen() {
    St07_Open_Case(false, true);
}

void Manager07::TapBagClose() {
    TextClose();
    St07_Open_Bag(true, true);
}

void Manager07::TapBagOpen() {
    St07_Open_Bag(false, true);
}

void Manager07::TapSetCup01() {
    St07_CupOnCup(1);
}

void Manager07::TapSetCup02() {
    St07_CupOnCup(2);
}

void Manager07::TapSetCupStacked() {
    St07_CupOnCup(3);
}

void Manager07::TapRecord() {
    // The record has no close-up of its own; the backdrop gives its text the back button.
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 14);
}

void Manager07::TapTicket() {
    TextShow("Stage", 16);
}

// The list is a pair: element 0 is the open picture and element 1 the closed one, and exactly one
// of them is switched on. The sound plays before the size check, so it is heard even when the pair
// is incomplete. St07_Open_Bag keeps the same layout.
void Manager07::St07_Open_Case(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_open_02");
    if (st07_case_open.size() < 2) return;
    Activate(st07_case_open[0], open);
    Activate(st07_case_open[1], !open);
}

void Manager07::St07_Open_Bag(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_open_03");
    if (st07_bag_open.size() < 2) return;
    Activate(st07_bag_open[0], open);
    Activate(st07_bag_open[1], !open);
}

void Manager07::St07_CupOnCup(int num) {
    auto show = [this](std::size_t i, bool shown) {
        if (i < st07_set_cup.size()) Activate(st07_set_cup[i], shown);
    };
    // Unstacking returns early, so it has no sound, text or record.
    if (num == 3) {
        show(0, true);
        show(1, true);
        show(2, false);
        show(3, false);
        return;
    }
    GameSound::PlaySE("comm_put_02");
    show(0, false);
    show(1, false);
    if (num == 2) {
        show(2, true);
        TextShow("Stage", 4);
        Record("St07_CheckCup", "OPEN");
    } else {
        show(3, true);
        TextShow("Stage", 6);
    }
}

void Manager07::GetBirdfeed() {
    Activate(st07_birdfeed, false);
    ItemGet("item_birdfeed_01", true);
    // The close-up the item was taken from is closed before the item's own is shown; in the other
    // order this call would act on the new one. The other pickups keep this order.
    UpscreenClose();
    UpscreenShow("item_birdfeed_01", UpscreenMode::Item);
    TextShow("Item", 0);
    Record("St07_GetBirdfeed", "AVAILABLE");
}

void Manager07::UseBirdfeed() {
    if (Selected("item_birdfeed_01")) {
        ItemUse("item_birdfeed_01");
        StartTask(ComeBird(), "Manager07.ComeBird");
    } else {
        // The feeding place has no close-up of its own; the backdrop gives its text the back button.
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Stage", 0);
    }
}

void Manager07::GetKey() {
    Activate(st07_key, false);
    ItemGet("item_key_03", true);
    UpscreenClose();
    UpscreenShow("item_key_03", UpscreenMode::Item);
    TextShow("Item", 2);
    Record("St07_GetKey", "AVAILABLE");
}

void Manager07::UseKey() {
    if (Selected("item_key_03")) {
        ItemUse("item_key_03");
        StartTask(OpenLockChest(), "Manager07.OpenLockChest");
    } else {
        TextShow("Common", 0);
    }
}

// Only tests the state and leaves it at 0, so that the caller can show the item's close-up on top
// before ChestReopened moves it to 1. Once the state has left 0, both calls do nothing, so just
// the first thing taken reopens the chest.
void Manager07::ReopenChestBeneath() {
    if (item_chest_open_limmit == 0) UpscreenShow("Sc06_Chest", UpscreenMode::SoundOff);
}

void Manager07::ChestReopened() {
    if (item_chest_open_limmit == 0) item_chest_open_limmit = 1;
}

void Manager07::GetCase() {
    Activate(st07_case, false);
    ItemGet("item_case_02", true);
    UpscreenClose();
    // This must sit between closing the old close-up and showing the case, or the chest would not
    // lie beneath it.
    ReopenChestBeneath();
    UpscreenShow("item_case_02", UpscreenMode::Item);
    TextShow("Item", 10);
    ChestReopened();
}

void Manager07::TakeCup(std::size_t box, const std::string& alone, int alone_line, const std::string& other) {
    const std::size_t other_box = 1 - box;
    // Its own flag: the other box may lie in a drawer or the chest that is shut just now.
    const GameObject* other_case =
        other_box < st07_cup_case.size() ? st07_cup_case[other_box].Get() : nullptr;
    // A missing entry or empty reference counts as a box already taken, which leads to the pair.
    const bool other_left = other_case && other_case->ActiveSelf();
    if (box < st07_cup_case.size()) Activate(st07_cup_case[box], false);
    std::string got = alone;
    int line = alone_line;
    if (!other_left) {
        ItemUse(other);
        got = "item_cup_03";
        line = 8;
    }
    ItemGet(got, true);
    UpscreenClose();
    // Only the chest's box reopens the chest beneath the cup.
    if (box == 1) ReopenChestBeneath();
    UpscreenShow(got, UpscreenMode::Item);
    TextShow("Item", line);
    if (box == 1) ChestReopened();
}

void Manager07::GetCup01() {
    Record("St07_GetCup02", "AVAILABLE");
    TakeCup(0, "item_cup_01", 4, "item_cup_02");
}

void Manager07::GetCup02() {
    Record("St07_GetCup01", "AVAILABLE");
    TakeCup(1, "item_cup_02", 6, "item_cup_01");
}

void Manager07::GetOilcan() {
    Activate(st07_oil, false);
    // The case is used up when the can is taken from it, whether or not the case is the selected
    // item.
    ItemUse("item_case_02");
    ItemGet("item_oilcan_01", true);
    UpscreenClose();
    UpscreenShow("item_oilcan_01", UpscreenMode::Item);
    TextShow("Item", 12);
    Record("St07_GetOilcan", "AVAILABLE");
}

void Manager07::UseOil() {
    if (Selected("item_oilcan_01")) {
        ItemUse("item_oilcan_01");
        StartTask(OpenLockBag(), "Manager07.OpenLockBag");
    } else {
        TextShow("Stage", 8);
    }
}

void Manager07::GetRingCase() {
    Activate(st07_ringcase, false);
    get_case_flg = 1;
    ItemGet("item_case_03", true);
    UpscreenClose();
    UpscreenShow("item_case_03", UpscreenMode::Item);
    TextShow("Item", 14);
    Record("St07_GetVarnelo04", "AVAILABLE");
}

// Returns false without touching anything unless the ring case is selected. UseCase answers false
// with the dog's ordinary text, whereas UseCaseSub ignores the result and stays silent.
bool Manager07::GiveToChara() {
    if (!Selected("item_case_03")) return false;
    ItemUse("item_case_03");
    StartTask(ClearEvent(), "Manager07.ClearEvent");
    return true;
}

void Manager07::UseCase() {
    if (GiveToChara()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

void Manager07::UseCaseSub() {
    GiveToChara();
}

void Manager07::InputAction(int num) {
    StartTask(BtnInput(num), "Manager07.BtnInput");
}

void Manager07::InputClear() {
    StartTask(OpenLockCase(), "Manager07.OpenLockCase");
}

void Manager07::InputFaild() {
    StartTask(FaildAction(), "Manager07.FaildAction");
}

Task Manager07::BtnInput(int num) {
    co_await PressKey(st07_input_btn, st07_input, num, KeyLook::Lit, "comm_input_02");
}

// The keys are unlit only after the pause, so the wrong entry stays visible for a moment before it
// is cleared.
Task Manager07::FaildAction() {
    co_await EventPause(1);
    UnlightKeys(st07_input_btn, KeyLook::Lit);
    TextShow("Common", 4);
}

// The case's close-up is closed and shown again, this time in Upscreen mode. The input object then
// goes away and the closed picture, element 1, gets its collider, so that the case can be opened
// by a tap.
Task Manager07::OpenLockCase() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("item_case_02", UpscreenMode::Upscreen);
    Activate(st07_input_obj, false);
    if (st07_case_open.size() > 1) EnableCollider(st07_case_open[1], true);
    TextShow("Common", 2);
}

// Event mode spans both waits, about three seconds in all, and must be switched off again before
// the closing text. The bird and the key are looked up separately, so a missing bird or tween
// doesn't keep the key from appearing.
Task Manager07::ComeBird() {
    EventMode(true);
    EnableSprite(st07_set_birdfeed, true);
    EnableCollider(st07_set_birdfeed, false);
    GameSound::PlaySE("st07_birdfeed");
    co_await WaitSeconds(1);
    GameSound::PlaySE("st07_bird");
    if (st07_birds.size() > 1)
        if (GameObject* bird = st07_birds[1].Get())
            if (auto* arriving = bird->GetComponent<TweenAlpha>()) arriving->PlayForward();
    if (GameObject* key = st07_key.Get())
        if (auto* fade_in = key->GetComponent<TweenAlpha>()) fade_in->PlayForward();
    co_await WaitSeconds(2);
    EventMode(false);
    // The key's collider comes on only after the fade-in has had its two seconds, so the key can't
    // be picked up while it is still appearing.
    EnableCollider(st07_key, true);
    if (!st07_birds.empty()) Activate(st07_birds[0], true);
    // The feeding place has no close-up of its own; the backdrop gives its text the back button.
    UpscreenShow("TextUp", UpscreenMode::SoundOff);
    TextShow("Stage", 2);
}

// The lock is hidden after the pause, and only then does the chest get its collider. up_screen may
// be null, in which case just the collider step is skipped.
Task Manager07::OpenLockChest() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    Activate(st07_lock, false);
    if (up_screen && up_screen->sc06_chest_open.size() > 1)
        EnableCollider(up_screen->sc06_chest_open[1], true);
    TextShow("Common", 2);
}

// The same drop sound is played twice, a tenth of a second apart, to be heard as two drops. The
// bag's closed picture takes taps only once the oil spot is gone.
Task Manager07::OpenLockBag() {
    EventMode(true);
    GameSound::PlaySE("st07_drop");
    co_await WaitSeconds(0.1);
    GameSound::PlaySE("st07_drop");
    co_await WaitSeconds(1);
    EventMode(false);
    Activate(st07_set_oil, false);
    if (st07_bag_open.size() > 1) EnableCollider(st07_bag_open[1], true);
    TextShow("Stage", 10);
}

Task Manager07::ClearEvent() {
    // The ring case's close-up is shut until the fade opens it, showing the case open.
    if (st07_case_ring.size() > 1) {
        Activate(st07_case_ring[0], true);
        Activate(st07_case_ring[1], false);
    }
    co_await ClearFade("", "item_case_03");
    TextShow("Clear", 0);
    // Set only after the fade has finished, so a back press during the fade doesn't start the
    // ending. From here on BackBtnAction can start ClearEvent2.
    clear_flg = true;
    Record("St07_UseVarnelo04", "USED");
}

// StageClear runs as a task of its own once PreStageClear is done, so this coroutine ends without
// waiting for it.
Task Manager07::ClearEvent2() {
    co_await PreStageClear();
    StartTask(StageClear(), "GameManager.StageClear");
}

// The strings are the names under which the registry knows the fields and methods, so they have to
// change together with whatever refers to them by name. The Tap rows are absent because they are
// reached through TapTable instead.
void RegisterManager07(ComponentRegistry& r) {
    r.Register<Manager07>("Manager07")
        .Inherits<StageScript>()
        .Field("st07_birdfeed", &Manager07::st07_birdfeed)
        .Field("st07_key", &Manager07::st07_key)
        .Field("st07_cup_case", &Manager07::st07_cup_case)
        .Field("st07_case", &Manager07::st07_case)
        .Field("st07_oil", &Manager07::st07_oil)
        .Field("st07_ringcase", &Manager07::st07_ringcase)
        .Field("st07_case_open", &Manager07::st07_case_open)
        .Field("st07_bag_open", &Manager07::st07_bag_open)
        .Field("st07_set_cup", &Manager07::st07_set_cup)
        .Field("st07_case_ring", &Manager07::st07_case_ring)
        .Field("st07_set_birdfeed", &Manager07::st07_set_birdfeed)
        .Field("st07_birds", &Manager07::st07_birds)
        .Field("st07_lock", &Manager07::st07_lock)
        .Field("st07_set_oil", &Manager07::st07_set_oil)
        .Field("st07_input", &Manager07::st07_input)
        .Field("st07_input_btn", &Manager07::st07_input_btn)
        .Field("st07_input_obj", &Manager07::st07_input_obj)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("item_chest_open_limmit", &Manager07::item_chest_open_limmit)
        .Field("get_case_flg", &Manager07::get_case_flg)
        .Field("check_poster", &Manager07::check_poster)
        .Method("GetBirdfeed", &Manager07::GetBirdfeed)
        .Method("GetKey", &Manager07::GetKey)
        .Method("GetCase", &Manager07::GetCase)
        .Method("GetCup01", &Manager07::GetCup01)
        .Method("GetCup02", &Manager07::GetCup02)
        .Method("GetOilcan", &Manager07::GetOilcan)
        .Method("GetRingCase", &Manager07::GetRingCase)
        .Method("UseBirdfeed", &Manager07::UseBirdfeed)
        .Method("UseKey", &Manager07::UseKey)
        .Method("UseOil", &Manager07::UseOil)
        .Method("UseCase", &Manager07::UseCase)
        .Method("UseCaseSub", &Manager07::UseCaseSub)
        .Method("St07_CupOnCup", &Manager07::St07_CupOnCup)
        .Method("InputAction", &Manager07::InputAction)
        .Method("InputClear", &Manager07::InputClear)
        .Method("InputFaild", &Manager07::InputFaild);
}

}  // namespace vn
