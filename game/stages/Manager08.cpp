/*
 * Runs the last stage, from the train's arrival to the choice between two endings. A tap reaches
 * Gimmic, which looks the tapped object's name up in one table and calls the matching method;
 * pickups and item uses then swap scene objects, change the inventory and show text. Steps that
 * need time run as tasks, so their waits do not block the caller. BackBtnAction drives the story
 * between texts through two counters: flg for the opening, then ending_flg, which the clear tasks
 * and the ending choice move from 0 up to 3 or 4.
 */
#include "game/stages/Manager08.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "game/presentation/UI_Fade.h"
#include "game/story/UI_Character.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/store/SettingsStore.h"

namespace vn {

namespace {

// Seconds from the end of the melody's event to the return of the stage music. SingMelody has
// already waited 3 seconds by then, so the music is due about 10 seconds after the melody starts.
constexpr double kMelodyBgmDelay = 7;

}  // namespace

// The key is the object tapped, while a Use method is named after the item applied to it: tapping
// Up_Lamp_01 calls UseMatch, and tapping Up_Match_01 calls UseLamp01. Likewise a key ending in
// Close is the closed view, so its handler opens the thing. The table is built once, on the first
// call, and shared from then on.
const std::map<std::string, Manager08::Row>& Manager08::TapTable() {
    static const std::map<std::string, Row> table = {
        {"St08_Chara_02", &Manager08::UseTicket},
        {"Sc06_Box_Close", &Manager08::TapBoxClose},
        {"Sc06_Box_Open", &Manager08::TapBoxOpen},
        {"Sc06_Chest_Close", &Manager08::TapChestClose},
        {"Sc06_Chest_Open", &Manager08::TapChestOpen},
        {"Sc06_Drawer_Close_01", &Manager08::TapDrawerClose01},
        {"Sc06_Drawer_Close_02", &Manager08::TapDrawerClose02},
        {"Sc06_Drawer_Open_01", &Manager08::TapDrawerOpen01},
        {"Sc06_Drawer_Open_02", &Manager08::TapDrawerOpen02},
        {"Sc06_Dark", &Manager08::UseLamp02},
        {"Sc07_Train", &Manager08::TapTrain},
        {"Sc08_Storage_Close", &Manager08::TapStorageClose},
        {"Sc08_Storage_Open", &Manager08::TapStorageOpen},
        {"St08_Match", &Manager08::GetMatch},
        {"St08_Lamp", &Manager08::GetLamp},
        {"St08_Cane", &Manager08::GetCane},
        {"St08_Card", &Manager08::GetCard},
        {"St08_Photo", &Manager08::GetPhoto},
        {"Up_Lamp_01", &Manager08::UseMatch},
        {"Up_Match_01", &Manager08::UseLamp01},
        {"St08_Record", &Manager08::UseCane},
        {"St08_Push", &Manager08::TapPush},
        {"St08_Card_Close", &Manager08::TapCardClose},
        {"St08_Card_Open", &Manager08::TapCardOpen},
        {"St08_Photo_Close", &Manager08::TapPhotoClose},
        {"St08_Photo_Open", &Manager08::TapPhotoOpen},
        {"St08_Suitcase_Close", &Manager08::TapSuitcaseClose},
        {"St08_Suitcase_Open", &Manager08::TapSuitcaseOpen},
        {"St08_Input_01", &Manager08::TextClose},
        {"St08_Ticket", &Manager08::TapTicket},
    };
    return table;
}

// Taken from the same table Gimmic dispatches on, so the list of names cannot drift from what a
// tap really does.
std::vector<std::string> Manager08::TapTableNames() const {
    return TapTableKeys(TapTable());
}

Manager08::Row Manager08::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

Task Manager08::SceneStart() {
    co_await GameManager::SceneStart();
    GameSound::PlayBGM("bgm");
    if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(2, 1, 0);
    GameSound::PlaySE("st08_train");
    if (Tweener* arrival = st08_train_arrival.Get()) arrival->PlayForward();
    co_await WaitSeconds(4.5);
    GameSound::PlaySE("st08_train_steam");
    PlayTween(st08_steam, true);
    co_await WaitSeconds(1);
    co_await ToolbarFade("in", 0.01f);
    btn->top_limiter = true;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Intro", 0);
}

void Manager08::StageUpdate() {
    GameManager::StageUpdate();
}

// The base class sees the tap first, even one without a 3D object. A name with no row gives a null
// member pointer, and the tap then does nothing more here.
void Manager08::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

void Manager08::TapBtnAction() {
    GameManager::TapBtnAction();
}

void Manager08::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

// The first back press brings in the travellers, the second lifts top_limiter, and from the third
// on ending_flg decides. Whichever branch runs, the open views below are still shut and the
// ticket's follow-up text is still considered.
void Manager08::BackBtnAction() {
    GameManager::BackBtnAction();
    if (flg == 0) {
        flg = 1;
        StartTask(ShowMan(), "Manager08.ShowMan");
    } else if (flg == 1) {
        flg = 2;
        btn->top_limiter = false;
    } else {
        // ClearEvent sets 1, ClearEvent2 sets 2, and ChooseEnding sets 3 or 4. For ending 1 the
        // presses therefore go: 1 starts ClearEvent2, 2 shows the choice, Ending_01 sets 3, and
        // the next press plays Interlude. At 0, the value for the whole puzzle part, nothing
        // happens here.
        switch (ending_flg) {
            case 1:
                StartTask(ClearEvent2(), "Manager08.ClearEvent2");
                break;
            case 2:
                // ending_flg stays at 2 while the choice is up, which is what lets Ending_01 and
                // Ending_02 pass their check.
                EventMode(true);
                Activate(select_ending, true);
                break;
            case 3:
                StartTask(Interlude(), "Manager08.Interlude");
                break;
            case 4:
                StartTask(Interlude2(), "Manager08.Interlude2");
                break;
            default:
                break;
        }
    }
    // Going back shuts whatever was left open, without its sound, so that a view is found closed
    // when the player returns to it. Each view is tested first, because shutting one that is not
    // open would still run its open and close code.
    if (up_screen) {
        if (OpenViewShows(up_screen->sc06_box_open)) Sc06_Open_Box(false, false);
        if (OpenViewShows(up_screen->sc06_chest_open)) Sc06_Open_Chest(false, false);
        if (OpenViewShows(up_screen->sc06_drawer_01_open)) Sc06_Open_Drawer_01(false, false);
        if (OpenViewShows(up_screen->sc06_drawer_02_open)) Sc06_Open_Drawer_02(false, false);
        if (OpenViewShows(up_screen->sc08_storage_open)) Sc08_Open_Storage(false, false);
    }
    if (OpenViewShows(st08_card_open)) St08_Open_Card(false, false);
    if (OpenViewShows(st08_photo_open)) St08_Open_Photo(false, false);
    if (OpenViewShows(st08_suitcase_open)) St08_Open_Suitcase(false, false);
    // GetTicket sets this flag to 1, so the text belongs to a back press after the ticket is
    // obtained.
    if (FollowUpDue(get_ticket_flg)) TextShow("Stage", 12);
}

// The handlers for closed views drop any text on screen before they open. Those for open views
// only shut them, and both pass true to ask for the sound, unlike BackBtnAction.
void Manager08::TapBoxClose() {
    TextClose();
    Sc06_Open_Box(true, true);
}

void Manager08::TapBoxOpen() {
    Sc06_Open_Box(false, true);
}

void Manager08::TapChestClose() {
    TextClose();
    Sc06_Open_Chest(true, true);
}

void Manager08::TapChestOpen() {
    Sc06_Open_Chest(false, true);
}

void Manager08::TapDrawerClose01() {
    TextClose();
    Sc06_Open_Drawer_01(true, true);
}

void Manager08::TapDrawerClose02() {
    TextClose();
    Sc06_Open_Drawer_02(true, true);
}

void Manager08::TapDrawerOpen01() {
    Sc06_Open_Drawer_01(false, true);
}

void Manager08::TapDrawerOpen02() {
    Sc06_Open_Drawer_02(false, true);
}

void Manager08::TapTrain() {
    GameSound::PlaySE("btn_move");
    LocationMove("2");
}

void Manager08::TapStorageClose() {
    TextClose();
    Sc08_Open_Storage(true, true);
}

void Manager08::TapStorageOpen() {
    Sc08_Open_Storage(false, true);
}

// The melody waits several seconds in all, so it has to run as a task.
void Manager08::TapPush() {
    StartTask(SingMelody(), "Manager08.SingMelody");
}

// Until the melody has been heard the card opens without a word. Once SingMelody has set
// listen_sound, each opening also brings up the text about it.
void Manager08::TapCardClose() {
    TextClose();
    St08_Open_Card(true, true);
    if (listen_sound) TextShow("Stage", 8);
}

void Manager08::TapCardOpen() {
    St08_Open_Card(false, true);
}

void Manager08::TapPhotoClose() {
    TextClose();
    TextShow("Stage", 10);
    St08_Open_Photo(true, true);
}

void Manager08::TapPhotoOpen() {
    St08_Open_Photo(false, true);
}

void Manager08::TapSuitcaseClose() {
    TextClose();
    St08_Open_Suitcase(true, true);
}

void Manager08::TapSuitcaseOpen() {
    St08_Open_Suitcase(false, true);
}

// Only opens the keyboard. The outcome comes back through KeyboardClear or KeyboardFaild.
void Manager08::TapTicket() {
    KeyboardOpen(st08_keyboard_obj);
}

// Entry 0 of the list is the open view and entry 1 the closed one, and exactly one of them is
// shown: with open true, 0 is switched on and 1 off. The sound plays before the size check, so a
// short list changes no view but is still heard.
void Manager08::St08_Open_Card(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_cloth");
    if (st08_card_open.size() < 2) return;
    Activate(st08_card_open[0], open);
    Activate(st08_card_open[1], !open);
}

// Has no early return, unlike the card and the suitcase, because the record below must be written
// even if the views are not set up. check_photo limits that record to the first call.
void Manager08::St08_Open_Photo(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_paper");
    if (st08_photo_open.size() >= 2) {
        Activate(st08_photo_open[0], open);
        Activate(st08_photo_open[1], !open);
    }
    if (check_photo == 0) {
        check_photo = 1;
        Record("St08_CheckPhoto", "OPEN");
    }
}

void Manager08::St08_Open_Suitcase(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_open_02");
    if (st08_suitcase_open.size() < 2) return;
    Activate(st08_suitcase_open[0], open);
    Activate(st08_suitcase_open[1], !open);
}

// The match is a list, so every object in it has to be hidden when it is taken. The pickups share
// one order: hide the object, add the item, close the current close-up, then show the item's own
// with its text.
void Manager08::GetMatch() {
    for (const auto& view : st08_match) Activate(view, false);
    ItemGet("item_match_01", true);
    UpscreenClose();
    UpscreenShow("item_match_01", UpscreenMode::Item);
    TextShow("Item", 0);
}

void Manager08::GetLamp() {
    Activate(st08_lamp, false);
    ItemGet("item_lamp_01", true);
    UpscreenClose();
    UpscreenShow("item_lamp_01", UpscreenMode::Item);
    TextShow("Item", 2);
    Record("St08_GetLamp", "AVAILABLE");
}

void Manager08::GetCane() {
    Activate(st08_cane, false);
    ItemGet("item_cane_01", true);
    UpscreenClose();
    UpscreenShow("item_cane_01", UpscreenMode::Item);
    TextShow("Item", 4);
    Record("St08_GetCane", "AVAILABLE");
}

// Spends both items whichever one was selected, since the lit lamp replaces the pair. The caller
// picks the display mode: Item when the match was used on the lamp, Upscreen when the lamp was
// used on the match.
void Manager08::LightLamp(UpscreenMode lit_lamp_mode) {
    GameSound::PlaySE("st08_match");
    ItemUse("item_match_01");
    ItemUse("item_lamp_01");
    ItemGet("item_lamp_02", true);
    UpscreenClose();
    UpscreenShow("item_lamp_02", lit_lamp_mode);
    TextShow("Item", 6);
}

void Manager08::UseMatch() {
    if (Selected("item_match_01"))
        LightLamp(UpscreenMode::Item);
    else
        TextShow("Stage", 0);
}

// With another item selected this does nothing, while UseMatch answers with a text.
void Manager08::UseLamp01() {
    if (Selected("item_lamp_01")) LightLamp(UpscreenMode::Upscreen);
}

// The record can only be had with the cane selected. The cane is spent in the same step that gives
// the record, so the exchange happens once.
void Manager08::UseCane() {
    if (!Selected("item_cane_01")) {
        // The record lies up in the room, with no close-up of its own: the backdrop carries the text.
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Stage", 2);
        return;
    }
    Activate(st08_record, false);
    ItemUse("item_cane_01");
    ItemGet("item_record_01", true);
    UpscreenClose();
    UpscreenShow("item_record_01", UpscreenMode::Item);
    TextShow("Item", 8);
    Record("St08_GetRecord", "AVAILABLE");
}

// Without the lit lamp the corner only gets a text. With it, the dark cover goes, the placed lamp
// appears and st08_input_obj is switched on; OpenLockBox switches that object off again once the
// code is solved.
void Manager08::UseLamp02() {
    // The corner is part of the room, with no close-up of its own: the backdrop carries the texts.
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    if (!Selected("item_lamp_02")) {
        TextShow("Stage", 4);
        return;
    }
    GameSound::PlaySE("comm_put_01");
    ItemUse("item_lamp_02");
    TextShow("Stage", 6);
    Activate(st08_dark, false);
    Activate(st08_lamp_dummy, true);
    Activate(st08_input_obj, true);
    Record("St08_UseLamp02", "USED");
}

void Manager08::GetCard() {
    Activate(st08_card, false);
    ItemGet("item_card_02", true);
    UpscreenClose();
    UpscreenShow("item_card_02", UpscreenMode::Item);
    TextShow("Item", 10);
    Record("St08_GetCard", "AVAILABLE");
}

void Manager08::GetPhoto() {
    Activate(st08_photo, false);
    ItemGet("item_photo_01", true);
    UpscreenClose();
    UpscreenShow("item_photo_01", UpscreenMode::Item);
    TextShow("Item", 12);
    Record("St08_GetPhoto", "AVAILABLE");
}

// Called at the end of WriteTicket. Sets the flag BackBtnAction checks for its follow-up text, and
// writes no record, since that waits until the ticket is handed over in GiveTicket.
void Manager08::GetTicket() {
    get_ticket_flg = 1;
    ItemGet("item_ticket_04", true);
    UpscreenClose();
    UpscreenShow("item_ticket_04", UpscreenMode::Item);
    TextShow("Item", 14);
}

// Returns false and changes nothing unless the ticket is the selected item. On true the ticket is
// spent and the clear sequence is already under way, so the caller must not put up texts of its
// own.
bool Manager08::GiveTicket() {
    if (!Selected("item_ticket_04")) return false;
    ItemUse("item_ticket_04");
    // Written here, when the ticket changes hands: the hint menu's last step is done only now.
    Record("St08_UseTicket", "USED");
    StartTask(ClearEvent(), "Manager08.ClearEvent");
    return true;
}

void Manager08::UseTicket() {
    if (GiveTicket()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    ShowTravellers();
    TextShow("Chara", 0);
}

// Ignores the result on purpose of the call: without the ticket selected nothing happens, where
// UseTicket would let the travellers speak.
void Manager08::UseTicketSub() {
    GiveTicket();
}

// The frame is switched on before the portraits are set. If the toolbar is absent, or the
// character panel is null or of another type, that part is skipped and the text still follows.
void Manager08::ShowTravellers() {
    if (ToolbarView* tool = Tool()) Activate(tool->chara_frame, true);
    if (auto* portraits = dynamic_cast<UI_Character*>(ui->chara.Get())) {
        portraits->CharacterShow(SelectCharacter::woman_smile, "Left");
        portraits->CharacterShow(SelectCharacter::man_smile, "Right");
    }
}

// Closes the choice, stores the ending's number and sets ending_flg for the next back press. A
// missing store or a failed save is only logged, so the player still sees the ending chosen.
void Manager08::ChooseEnding(const std::string& event_name, int ending, std::int32_t flag) {
    Activate(select_ending, false);
    HoldBars(false);
    if (ToolbarView* tool = Tool()) Activate(tool->bottom, true);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetInt("ending", ending);
        if (!store->Save()) Log::Warn("Manager08: the ending stays pending until the next save");
    } else {
        Log::Error("Manager08: no settings store; the ending " + std::to_string(ending) + " is not kept");
    }
    ending_flg = flag;
    TextShow(event_name, 0);
}

// Valid only while the choice is open. The first pick moves ending_flg to 3 or 4, so a second
// press on either button is ignored and cannot overwrite the stored ending.
void Manager08::Ending_01() {
    if (ending_flg != 2) return;
    ChooseEnding("Ending_01", 1, 3);
}

void Manager08::Ending_02() {
    if (ending_flg != 2) return;
    ChooseEnding("Ending_02", 2, 4);
}

void Manager08::InputAction01(int num) {
    StartTask(PressKey(st08_input_btn, st08_input, num, KeyLook::OnOff, "comm_input_02"),
              "Manager08.InputAction01");
}

void Manager08::InputClear01() {
    StartTask(OpenLockBox(), "Manager08.OpenLockBox");
}

void Manager08::InputFaild01() {
    StartTask(FaildAction01(), "Manager08.FaildAction01");
}

// Works on the second input with its own task handle, invoke_check_02, which is kept as a member
// so that it outlives a single press.
void Manager08::InputAction02(int num) {
    ToggleAction(st08_input_02, invoke_check_02, num);
}

// The toggle input is told the answer was right before the opening task starts; InputFaild02
// reports a wrong one and does nothing else.
void Manager08::InputClear02() {
    ToggleAnswered(true);
    StartTask(OpenLockSuitcase(), "Manager08.OpenLockSuitcase");
}

void Manager08::InputFaild02() {
    ToggleAnswered(false);
}

void Manager08::KeyboardClear() {
    StartTask(WriteTicket(), "Manager08.WriteTicket");
}

void Manager08::KeyboardFaild() {
    KeyboardClose(st08_keyboard_obj);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 14);
}

// Holds the screen in event mode for 2 seconds (0.5, then 1.5 after the sound) and only then swaps
// the figures. Entry 0 goes and entries 1 and 2 come, so st08_chara needs at least three entries.
Task Manager08::ShowMan() {
    EventMode(true);
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("btn_move");
    co_await WaitSeconds(1.5);
    EventMode(false);
    Activate(st08_chara[0], false);
    Activate(st08_chara[1], true);
    Activate(st08_chara[2], true);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Intro", 2);
    btn->top_limiter = true;
}

// The keys are put out only after the pause, with the same KeyLook that InputAction01 used for
// pressing them.
Task Manager08::FaildAction01() {
    co_await EventPause(1);
    GameSound::PlaySE("comm_input_02");
    UnlightKeys(st08_input_btn, KeyLook::OnOff);
    TextShow("Common", 4);
}

// The close-up returns to the window before the code input is hidden. Enabling the collider of
// entry 1 is what lets the box be tapped from now on; the list is checked first, as it belongs to
// up_screen.
Task Manager08::OpenLockBox() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("Sc06_Window", UpscreenMode::Upscreen);
    Activate(st08_input_obj, false);
    if (up_screen && up_screen->sc06_box_open.size() > 1) EnableCollider(up_screen->sc06_box_open[1], true);
    TextShow("Common", 2);
}

// Same steps as OpenLockBox, but on the stage's own list, where entry 1 is the closed suitcase:
// its tap leads to TapSuitcaseClose, which opens it.
Task Manager08::OpenLockSuitcase() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("St08_Suitcase", UpscreenMode::Upscreen);
    Activate(st08_input_obj_02, false);
    if (st08_suitcase_open.size() > 1) EnableCollider(st08_suitcase_open[1], true);
    TextShow("Common", 2);
}

// The button is hidden first, so a second tap cannot start the melody again. The one-second wait
// matches the music's fade, which keeps the two from overlapping. Event mode ends after the
// melody's 3 seconds, but the task lives on for the delayed return of the music while the player
// goes on playing.
Task Manager08::SingMelody() {
    Activate(st08_push, false);
    listen_sound = true;
    EventMode(true);
    GameSound::StopFadeBGM(1);
    co_await WaitSeconds(1);
    GameSound::PlaySE("st08_melo");
    co_await WaitSeconds(3);
    EventMode(false);
    UpscreenClose();
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    ShowTravellers();
    TextShow("Chara", 10);
    Record("St08_CheckMelody", "OPEN");
    co_await WaitSeconds(kMelodyBgmDelay);
    // The ticket may have been given meanwhile: its clear music must not be talked over.
    if (InClearSequence() || !GameSound::PlayingBGM().empty()) co_return;
    GameSound::PlayBGM("bgm");
}

Task Manager08::WriteTicket() {
    GameSound::PlaySE("comm_ticket_02");
    Activate(st08_keyboard_obj, false);
    // With its collider off, the written ticket can no longer be tapped to bring the keyboard
    // back.
    EnableCollider(st08_ticket, false);
    co_await WaitSeconds(1.5);
    EventMode(false);
    GetTicket();
}

// ending_flg stays 0 until the fade is over, so a back press during it starts nothing. Once the
// text is up, the next press takes the first case in BackBtnAction.
Task Manager08::ClearEvent() {
    co_await ClearFade("ed2");
    TextShow("Clear", 0);
    ending_flg = 1;
}

Task Manager08::ClearEvent2() {
    co_await ClearPause();
    TextShow("Clear", 6);
    ending_flg = 2;
}

// An index past the end is logged and gives an empty reference, so the interlude carries on
// without that picture. With four pictures, Picture(3) is found and Picture(4) is not.
Ref<TweenAlpha> Manager08::Picture(std::size_t index) const {
    if (index < interludes.size()) return interludes[index];
    Log::Error("Manager08: no interlude picture " + std::to_string(index) + " on " + Owner()->Path() +
               "; its place stays dark");
    return {};
}

// Each InterludeShow takes the picture that leaves and the one that comes. The first has none to
// take away, hence the empty reference, and the awaits keep the pictures in order.
Task Manager08::Interlude() {
    co_await InterludeOpen(true);
    co_await InterludeShow({}, Picture(0));
    co_await InterludeShow(Picture(0), Picture(1));
    co_await InterludeShow(Picture(1), Picture(2));
    co_await InterludeClose();
}

Task Manager08::Interlude2() {
    co_await InterludeOpen(true);
    co_await InterludeShow({}, Picture(3));
    co_await InterludeShow(Picture(3), Picture(4));
    // The last picture comes over the one before, which stays.
    co_await InterludeShow({}, Picture(5));
    co_await InterludeClose();
}

// The strings are the names under which the registry knows the members. The scene's references are
// marked Required except dummy, while the flags are not, as they start from defaults in the class.
// The Tap handlers are private and are reached through TapTable, so they have no entry here, and
// neither has invoke_check_02, which exists only at run time.
void RegisterManager08(ComponentRegistry& r) {
    r.Register<Manager08>("Manager08")
        .Inherits<StageScript>()
        .Field("dummy", &Manager08::dummy)
        .Field("st08_match", &Manager08::st08_match, FieldUse::Required)
        .Field("st08_lamp", &Manager08::st08_lamp, FieldUse::Required)
        .Field("st08_cane", &Manager08::st08_cane, FieldUse::Required)
        .Field("st08_record", &Manager08::st08_record, FieldUse::Required)
        .Field("st08_photo", &Manager08::st08_photo, FieldUse::Required)
        .Field("st08_card", &Manager08::st08_card, FieldUse::Required)
        .Field("st08_chara", &Manager08::st08_chara, FieldUse::Required)
        .Field("st08_dark", &Manager08::st08_dark, FieldUse::Required)
        .Field("st08_lamp_dummy", &Manager08::st08_lamp_dummy, FieldUse::Required)
        .Field("st08_push", &Manager08::st08_push, FieldUse::Required)
        .Field("st08_card_open", &Manager08::st08_card_open, FieldUse::Required)
        .Field("st08_photo_open", &Manager08::st08_photo_open, FieldUse::Required)
        .Field("st08_suitcase_open", &Manager08::st08_suitcase_open, FieldUse::Required)
        .Field("st08_input", &Manager08::st08_input, FieldUse::Required)
        .Field("st08_input_btn", &Manager08::st08_input_btn, FieldUse::Required)
        .Field("st08_input_obj", &Manager08::st08_input_obj, FieldUse::Required)
        .Field("st08_input_02", &Manager08::st08_input_02, FieldUse::Required)
        .Field("st08_input_obj_02", &Manager08::st08_input_obj_02, FieldUse::Required)
        .Field("st08_keyboard_obj", &Manager08::st08_keyboard_obj, FieldUse::Required)
        .Field("st08_ticket", &Manager08::st08_ticket, FieldUse::Required)
        .Field("interludes", &Manager08::interludes, FieldUse::Required)
        .Field("select_ending", &Manager08::select_ending, FieldUse::Required)
        .Field("st08_train_arrival", &Manager08::st08_train_arrival, FieldUse::Required)
        .Field("st08_steam", &Manager08::st08_steam, FieldUse::Required)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("listen_sound", &Manager08::listen_sound)
        .Field("get_ticket_flg", &Manager08::get_ticket_flg)
        .Field("ending_flg", &Manager08::ending_flg)
        .Field("flg", &Manager08::flg)
        .Field("check_photo", &Manager08::check_photo)
        .Method("GetMatch", &Manager08::GetMatch)
        .Method("GetLamp", &Manager08::GetLamp)
        .Method("GetCane", &Manager08::GetCane)
        .Method("GetCard", &Manager08::GetCard)
        .Method("GetPhoto", &Manager08::GetPhoto)
        .Method("GetTicket", &Manager08::GetTicket)
        .Method("UseMatch", &Manager08::UseMatch)
        .Method("UseLamp01", &Manager08::UseLamp01)
        .Method("UseLamp02", &Manager08::UseLamp02)
        .Method("UseCane", &Manager08::UseCane)
        .Method("UseTicket", &Manager08::UseTicket)
        .Method("UseTicketSub", &Manager08::UseTicketSub)
        .Method("Ending_01", &Manager08::Ending_01)
        .Method("Ending_02", &Manager08::Ending_02)
        .Method("InputAction01", &Manager08::InputAction01)
        .Method("InputClear01", &Manager08::InputClear01)
        .Method("InputFaild01", &Manager08::InputFaild01)
        .Method("InputAction02", &Manager08::InputAction02)
        .Method("InputClear02", &Manager08::InputClear02)
        .Method("InputFaild02", &Manager08::InputFaild02)
        .Method("KeyboardClear", &Manager08::KeyboardClear)
        .Method("KeyboardFaild", &Manager08::KeyboardFaild);
}

}  // namespace vn
