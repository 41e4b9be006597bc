/*
 * Runs stage 5 as a chain of small puzzles, each gated by the selected item or by an integer flag.
 * Taps arrive in Gimmic, which looks up the tapped object's name in one static table and calls the
 * method of that row. The methods for the two input puzzles are registered by name at the end, and
 * their answers start tasks that pause, play sounds and then turn on the collider of the next
 * object. BackBtnAction closes whatever is open and moves the ending on by one step per press,
 * through clear_flg and clear_flg_2.
 */
#include "game/stages/Manager05.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ItemManager.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/Registry.h"

namespace vn {
namespace {

// A view of a wired list; a list the scene left short gives no view (the content check names it).
Ref<GameObject> Nth(const std::vector<Ref<GameObject>>& views, std::size_t i) {
    // The size test has to come before the index, because a vector's operator[] does no range
    // check: index 2 of a two-entry list would read past the end.
    return i < views.size() ? views[i] : Ref<GameObject>();
}

}  // namespace

// The map is a function static, built on the first call and shared from then on. A key must match
// the object's name exactly. A row may also name an inherited method, as St05_Hint does with
// TextClose, because a pointer to a base member converts to one of the derived class.
const std::map<std::string, Manager05::Row>& Manager05::TapTable() {
    static const std::map<std::string, Row> table = {
        {"Sc04_Chara", &Manager05::UseChoker},
        {"Sc04_Board", &Manager05::TapBoard},
        {"Sc04_Flog_01", &Manager05::TapFlog},
        {"Sc04_Bag_Close", &Manager05::TapBagClose},
        {"Sc04_Bag_Open", &Manager05::TapBagOpen},
        {"Sc04_Locker_Close", &Manager05::TapLockerClose},
        {"Sc04_Locker_Open", &Manager05::TapLockerOpen},
        {"Sc05_Obento", &Manager05::TapObento},
        {"Sc05_Timetable", &Manager05::TapTimetable},
        {"Sc05_Drawer_Close", &Manager05::TapDrawerClose},
        {"Sc05_Drawer_Open", &Manager05::TapDrawerOpen},
        {"Sc05_Switch_Close", &Manager05::TapSwitchClose},
        {"Sc05_Switch_Open", &Manager05::TapSwitchOpen},
        {"St05_Key", &Manager05::GetKey},
        {"St05_Lock", &Manager05::UseKey},
        {"St05_Lever_0201", &Manager05::TapLever01},
        {"St05_Lever_0302", &Manager05::TapLever02},
        {"St05_Limiter_01", &Manager05::TapLimiter01},
        {"St05_Limiter_02", &Manager05::TapLimiter02},
        {"St05_Limiter_03", &Manager05::TapLimiter03},
        {"St05_Pass", &Manager05::GetPass},
        {"St05_Hint_Case", &Manager05::UsePass},
        {"St05_Hint", &Manager05::TextClose},
        {"St05_Error_Window", &Manager05::TapErrorWindow},
        {"St05_Bag", &Manager05::TapMasterBag},
        {"St05_Choker", &Manager05::GetChoker},
        {"St06_Up_NameTag", &Manager05::TapNameTag},
        {"Up_Passcase_01", &Manager05::GetPasscase02},
    };
    return table;
}

// Takes the names from the same map that Gimmic dispatches on, so a new row shows up here without
// a second list to keep in step.
std::vector<std::string> Manager05::TapTableNames() const {
    return TapTableKeys(TapTable());
}

// Gimmic tests the result as a pointer, so a name without a row has to come back as a null member
// pointer.
Manager05::Row Manager05::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

// Both awaits must finish before the first line shows, so the intro text cannot appear ahead of
// the opening.
Task Manager05::SceneStart() {
    co_await GameManager::SceneStart();
    co_await StageOpening();
    TextShow("Intro", 0);
}

void Manager05::StageUpdate() {
    GameManager::StageUpdate();
}

// The base handling runs for every tap. A tap with no 3D object ends there, and so does one on an
// object that has no row.
void Manager05::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

// The two markers are tested separately, so a line that carries both hands over the case first and
// changes the picture to TextUp last.
void Manager05::TapBtnAction() {
    GameManager::TapBtnAction();
    if (LineCarries("get_passcase")) GetPasscase01();
    if (LineCarries("text_up")) UpscreenChange("TextUp");
}

void Manager05::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    // board_flg 1 means that both levers are pulled but the board has not been shown yet. Setting
    // it to 2 before showing makes this a single event, on the first arrival at screen 0.
    if (screen_num != 0 || board_flg != 1) return;
    board_flg = 2;
    UpscreenShow("Sc04_Board", UpscreenMode::Upscreen);
    TextShow("Stage", 6);
}

void Manager05::BackBtnAction() {
    GameManager::BackBtnAction();
    // One branch runs per press: the end of the intro opens the pass case, the first press after
    // ClearEvent runs ClearEvent2, and the press after that runs StageClear. clear_flg_2 is tested
    // ahead of clear_flg because nothing here resets clear_flg, and the other order would start
    // ClearEvent2 again.
    if (!intro_flg) {
        DismissIntro();
        GetPasscase02();
    } else if (clear_flg_2) {
        StartTask(StageClear(), "GameManager.StageClear");
    } else if (clear_flg) {
        StartTask(ClearEvent2(), "Manager05.ClearEvent2");
    }
    // Views left open are put back to closed, so the next visit starts from the closed picture.
    // The second argument is false here, where a tap on the same view passes true.
    if (up_screen) {
        if (OpenViewShows(up_screen->sc04_locker_open)) Sc04_Open_Locker(false, false);
        if (OpenViewShows(up_screen->sc04_bag_open)) Sc04_Open_Bag(false, false);
        if (OpenViewShows(up_screen->sc05_switch_open)) Sc05_Open_Switch(false, false);
        if (OpenViewShows(up_screen->sc05_drawer_open)) Sc05_Open_Drawer(false, false);
    }
    // A code is entered within one visit of the machine.
    if (St05_Input_01* keypad = st05_input_01.Get()) keypad->TenkeyReset();
    // This is the window that FaildAction turns on. Leaving the machine dismisses it just as a tap
    // on it does.
    if (st05_window.size() > 1 && IsActive(st05_window[1])) Activate(st05_window[1], false);
    // GetChoker sets the flag while the item picture is up, so the follow-up line waits for a back
    // press.
    if (FollowUpDue(get_choker_flg)) TextShow("Stage", 24);
}

// Speaks only while the board is unlit. From board_flg 1 on, CountSwitch and LocationEvent show
// the board's lines instead.
void Manager05::TapBoard() {
    if (board_flg == 0) TextShow("Stage", 4);
}

void Manager05::TapFlog() {
    StartTask(Sc04_Flog(), "GameManager.Sc04_Flog");
}

void Manager05::TapBagClose() {
    TextClose();
    Sc04_Open_Bag(true, true);
}

void Manager05::TapBagOpen() {
    Sc04_Open_Bag(false, true);
}

void Manager05::TapLockerClose() {
    TextShow("Common", 0);
}

void Manager05::TapLockerOpen() {
    Sc04_Open_Locker(false, true);
}

void Manager05::TapObento() {
    TextShow("Stage", 16);
}

// The timetable shows no text from here. The flag lets the first look be recorded once, however
// often it is tapped.
void Manager05::TapTimetable() {
    if (check_timetable != 0) return;
    check_timetable = 1;
    Record("St05_CheckTimetable", "OPEN");
}

void Manager05::TapDrawerClose() {
    TextShow("Common", 0);
}

void Manager05::TapDrawerOpen() {
    Sc05_Open_Drawer(false, true);
}

void Manager05::TapSwitchClose() {
    TextClose();
    Sc05_Open_Switch(true, true);
}

void Manager05::TapSwitchOpen() {
    Sc05_Open_Switch(false, true);
}

// The lever moves in a task because its pictures change over timed waits, which a plain tap method
// cannot do.
void Manager05::TapLever01() {
    StartTask(SwitchOn01(), "Manager05.SwitchOn01");
}

void Manager05::TapLever02() {
    StartTask(SwitchOn02(), "Manager05.SwitchOn02");
}

void Manager05::TapLimiter01() {
    TextShow("Stage", 0);
}

void Manager05::TapLimiter02() {
    TextShow("Stage", 12);
}

void Manager05::TapLimiter03() {
    TextShow("Stage", 14);
}

void Manager05::TapErrorWindow() {
    TextClose();
    if (st05_window.size() > 1) Activate(st05_window[1], false);
}

// get_pass_flg is 0 until the pass is in the case, 1 once it is, and 2 after it has been shown.
// Only at 1 does the bag answer with ShowPass; otherwise it gives its ordinary line.
void Manager05::TapMasterBag() {
    if (get_pass_flg == 1) {
        ShowPass();
        return;
    }
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 18);
}

void Manager05::TapNameTag() {
    TextShow("Stage", 10);
}

void Manager05::GetPasscase01() {
    ItemGet("item_passcase_01", false);
    UpscreenChange("item_passcase_01");
}

void Manager05::GetPasscase02() {
    // The closed case can be opened by a tap during the intro as well as by the intro's end: once.
    if (!item || !item->ItemHaving("item_passcase_01")) return;
    // Using up the closed case is what makes the check above fail on a second call, so the open
    // case is handed out only once.
    ItemUse("item_passcase_01");
    ItemGet("item_passcase_02", true);
    UpscreenClose();
    UpscreenChange("item_passcase_02");
    TextShow("Item", 2);
}

// The pick-ups of this stage share one order: hide the object, add the item as the selected one,
// close the current view and only then show the item's picture with its line.
void Manager05::GetKey() {
    Activate(st05_key, false);
    ItemGet("item_key_02", true);
    UpscreenClose();
    UpscreenShow("item_key_02", UpscreenMode::Item);
    TextShow("Item", 4);
    Record("St05_GetKey", "AVAILABLE");
}

// The key must be selected, not merely held. Without it the player gets the same line as at the
// locker and the drawer.
void Manager05::UseKey() {
    if (Selected("item_key_02")) {
        ItemUse("item_key_02");
        StartTask(OpenLockSwitch(), "Manager05.OpenLockSwitch");
    } else {
        TextShow("Common", 0);
    }
}

void Manager05::GetPass() {
    // st05_pass refers to the fade component, so the object to hide is the one that owns it.
    if (TweenAlpha* tween = st05_pass.Get()) Activate(Ref<GameObject>(tween->Owner()), false);
    ItemGet("item_pass_01", true);
    UpscreenClose();
    UpscreenShow("item_pass_01", UpscreenMode::Item);
    TextShow("Item", 6);
    Record("St05_GetPass", "AVAILABLE");
}

// Does nothing unless the new pass is selected. Pass and open case are both used up and replaced
// by one item, the filled case, and get_pass_flg 1 then arms ShowPass for the dog and for the bag.
void Manager05::UsePass() {
    if (!Selected("item_pass_01")) return;
    get_pass_flg = 1;
    ItemUse("item_pass_01");
    ItemUse("item_passcase_02");
    ItemGet("item_passcase_03", true);
    UpscreenClose();
    UpscreenShow("St05_Hint", UpscreenMode::SoundOff);
    TextShow("Stage", 26);
    // With its collider off the case on the hint takes no more taps, and the picture of the pass
    // inside it comes on.
    EnableCollider(st05_hint_case, false);
    Activate(st05_hint_pass, true);
    Record("St05_UsePass", "USED");
}

void Manager05::GetChoker() {
    Activate(st05_choker, false);
    get_choker_flg = 1;
    ItemGet("item_choker_01", true);
    UpscreenClose();
    UpscreenShow("item_choker_01", UpscreenMode::Item);
    TextShow("Item", 8);
    Record("St05_GetVarnelo03", "AVAILABLE");
}

// Tells the caller whether the tap was used up. The item goes before the ending starts, so a
// second tap finds no choker to give.
bool Manager05::GiveChoker() {
    if (!Selected("item_choker_01")) return false;
    ItemUse("item_choker_01");
    StartTask(ClearEvent(), "Manager05.ClearEvent");
    return true;
}

// Moving the flag to 2 closes this path for both callers, since each of them tests for 1. Hiding
// st05_bag is the lasting change in the room.
void Manager05::ShowPass() {
    get_pass_flg = 2;
    Activate(st05_bag, false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 20);
}

// Tries the choker first, then a pass not yet shown, and falls back to the ordinary talk. Only
// this route records St05_CheckPass; showing the pass at the bag does not.
void Manager05::UseChoker() {
    if (GiveChoker()) return;
    if (get_pass_flg == 1) {
        ShowPass();
        Record("St05_CheckPass", "OPEN");
        return;
    }
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

// The same gift without a fallback: with any other item selected, nothing is said.
void Manager05::UseChokerSub() {
    GiveChoker();
}

void Manager05::InputAction01(int num) {
    StartTask(BtnInput01(num), "Manager05.BtnInput01");
}

Task Manager05::BtnInput01(int num) {
    return PressKey(st05_input_btn_01, st05_input_01, num, KeyLook::Tinted, "comm_input_03");
}

void Manager05::InputClear01() {
    // The keys go dead before the task starts, so no further digit can be tapped during the pauses
    // of CreatePass. They are not turned on again, because the code is needed only once.
    for (const auto& key : st05_input_btn_01) EnableCollider(key, false);
    StartTask(CreatePass(), "Manager05.CreatePass");
}

void Manager05::InputFaild01() {
    StartTask(FaildAction(), "Manager05.FaildAction");
}

void Manager05::InputAction02(int num) {
    ToggleAction(st05_input_02, invoke_check_02, num, "comm_input_04");
}

// ToggleAnswered is told the result on both outcomes, but only a right answer goes on to open the
// bag.
void Manager05::InputClear02() {
    ToggleAnswered(true);
    StartTask(OpenLockBag(), "Manager05.OpenLockBag");
}

void Manager05::InputFaild02() {
    ToggleAnswered(false);
}

void Manager05::CountSwitch() {
    // The old value decides. The first pull finds 0 and leaves 1; the second finds 1, sets the
    // count to 3 and lights the board. A further call would find 3 or more and return, so the
    // board event cannot repeat.
    const std::int32_t before = switch_count++;
    if (before != 1) return;
    switch_count = 3;
    board_flg = 1;
    Activate(st05_board_lit, true);
    UpscreenClose();
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 2);
    Record("St05_CheckSwitch", "OPEN");
}

// Steps through three pictures, 0 to 1 after 0.25 s and 1 to 2 after another 0.25 s, then holds
// for 0.5 s. Event mode covers that whole second. It ends before CountSwitch, which may open a
// text view.
Task Manager05::SwitchOn01() {
    EventMode(true);
    co_await WaitSeconds(0.25);
    Activate(Nth(st05_switch_01, 0), false);
    Activate(Nth(st05_switch_01, 1), true);
    co_await WaitSeconds(0.25);
    Activate(Nth(st05_switch_01, 1), false);
    Activate(Nth(st05_switch_01, 2), true);
    GameSound::PlaySE("comm_input_02");
    co_await WaitSeconds(0.5);
    EventMode(false);
    Activate(Nth(st05_boardblack, 0), false);
    Activate(Nth(st05_boardblack, 2), false);
    CountSwitch();
}

// This lever has a single change of picture, from 1 to 2, after 0.5 s, so it takes one second like
// the first. It clears dark panels 1 and 3, where the other clears 0 and 2.
Task Manager05::SwitchOn02() {
    EventMode(true);
    co_await WaitSeconds(0.5);
    Activate(Nth(st05_switch_02, 1), false);
    Activate(Nth(st05_switch_02, 2), true);
    GameSound::PlaySE("comm_input_02");
    co_await WaitSeconds(0.5);
    EventMode(false);
    Activate(Nth(st05_boardblack, 1), false);
    Activate(Nth(st05_boardblack, 3), false);
    CountSwitch();
}

Task Manager05::OpenLockSwitch() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    Activate(st05_lock, false);
    // The collider of entry 1 comes on only now, so the open switch box cannot be tapped while the
    // lock is still in place. The size test covers a list with fewer entries.
    if (up_screen && up_screen->sc05_switch_open.size() > 1)
        EnableCollider(up_screen->sc05_switch_open[1], true);
    UpscreenClose();
    UpscreenShow("Sc05_Switch", UpscreenMode::Upscreen);
    TextShow("Common", 2);
}

// Leaves the keypad for the window view before the fade begins, so the player sees the pass come
// out.
Task Manager05::CreatePass() {
    EventMode(true);
    co_await WaitSeconds(1);
    UpscreenClose();
    UpscreenShow("Sc04_Window", UpscreenMode::Upscreen);
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("comm_ticket_01");
    PlayTween(st05_pass, true);
    co_await WaitSeconds(2);
    // The pass becomes tappable only after the two seconds given to its fade, which keeps GetPass
    // from hiding it halfway.
    if (TweenAlpha* tween = st05_pass.Get()) EnableCollider(Ref<GameObject>(tween->Owner()), true);
    EventMode(false);
    TextShow("Stage", 8);
}

// The error window comes up after the pause, and the input sound plays twice, 0.1 s apart, as a
// double beep.
Task Manager05::FaildAction() {
    co_await EventPause(1);
    if (st05_window.size() > 1) Activate(st05_window[1], true);
    TextShow("Common", 4);
    GameSound::PlaySE("comm_input_03");
    co_await WaitSeconds(0.1);
    GameSound::PlaySE("comm_input_03");
}

Task Manager05::OpenLockBag() {
    EventMode(true);
    // The lock's collider goes off first, so the solved lock takes no taps while it fades.
    EnableCollider(st05_input_obj_02, false);
    co_await WaitSeconds(1);
    UpscreenClose();
    UpscreenShow("Sc04_Bag", UpscreenMode::Upscreen);
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("comm_unlock_02");
    if (GameObject* lock = st05_input_obj_02.Get())
        if (auto* fade = lock->GetComponent<TweenAlpha>()) fade->PlayForward();
    co_await WaitSeconds(2);
    if (up_screen && up_screen->sc04_bag_open.size() > 1) EnableCollider(up_screen->sc04_bag_open[1], true);
    EventMode(false);
    TextShow("Common", 2);
}

// clear_flg is raised only after the fade, so a back press during it does not yet start
// ClearEvent2.
Task Manager05::ClearEvent() {
    co_await ClearFade("");
    TextShow("Clear", 0);
    clear_flg = true;
    Record("St05_UseVarnelo03", "USED");
}

// Shows the second closing text. Setting clear_flg_2 last makes the next back press go to
// StageClear.
Task Manager05::ClearEvent2() {
    ads_limiter = true;
    co_await PreStageClear();
    HoldBars(false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Clear", 4);
    clear_flg_2 = true;
}

// Each string is paired by hand with its member, so renaming one side leaves the other unchanged.
// The scene references are marked Required; the progress flags are not, since they start from
// their defaults in the class.
void RegisterManager05(ComponentRegistry& r) {
    r.Register<Manager05>("Manager05")
        .Inherits<StageScript>()
        .Field("st05_key", &Manager05::st05_key, FieldUse::Required)
        .Field("st05_choker", &Manager05::st05_choker, FieldUse::Required)
        .Field("st05_lock", &Manager05::st05_lock, FieldUse::Required)
        .Field("st05_switch_01", &Manager05::st05_switch_01, FieldUse::Required)
        .Field("st05_switch_02", &Manager05::st05_switch_02, FieldUse::Required)
        .Field("st05_boardblack", &Manager05::st05_boardblack, FieldUse::Required)
        .Field("st05_board_lit", &Manager05::st05_board_lit, FieldUse::Required)
        .Field("st05_pass", &Manager05::st05_pass, FieldUse::Required)
        .Field("st05_hint_case", &Manager05::st05_hint_case, FieldUse::Required)
        .Field("st05_hint_pass", &Manager05::st05_hint_pass, FieldUse::Required)
        .Field("st05_bag", &Manager05::st05_bag, FieldUse::Required)
        .Field("st05_input_01", &Manager05::st05_input_01, FieldUse::Required)
        .Field("st05_input_btn_01", &Manager05::st05_input_btn_01, FieldUse::Required)
        .Field("st05_window", &Manager05::st05_window, FieldUse::Required)
        .Field("st05_input_02", &Manager05::st05_input_02, FieldUse::Required)
        .Field("st05_input_obj_02", &Manager05::st05_input_obj_02, FieldUse::Required)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("switch_count", &Manager05::switch_count)
        .Field("board_flg", &Manager05::board_flg)
        .Field("get_pass_flg", &Manager05::get_pass_flg)
        .Field("get_choker_flg", &Manager05::get_choker_flg)
        .Field("check_timetable", &Manager05::check_timetable)
        .Method("GetPasscase01", &Manager05::GetPasscase01)
        .Method("GetPasscase02", &Manager05::GetPasscase02)
        .Method("GetKey", &Manager05::GetKey)
        .Method("GetPass", &Manager05::GetPass)
        .Method("GetChoker", &Manager05::GetChoker)
        .Method("UseKey", &Manager05::UseKey)
        .Method("UsePass", &Manager05::UsePass)
        .Method("UseChoker", &Manager05::UseChoker)
        .Method("UseChokerSub", &Manager05::UseChokerSub)
        .Method("InputAction01", &Manager05::InputAction01)
        .Method("InputClear01", &Manager05::InputClear01)
        .Method("InputFaild01", &Manager05::InputFaild01)
        .Method("InputAction02", &Manager05::InputAction02)
        .Method("InputClear02", &Manager05::InputClear02)
        .Method("InputFaild02", &Manager05::InputFaild02);
}

}  // namespace vn
