/*
 * Runs stage 6, where Gimmic sends each tapped object's name through a static table to one method.
 * Those methods trade items and set the flags that later taps read: clear_obento gates the screen
 * hint, clear_cash the drawer, memo_get_flg and call_flg the phone. The input and keyboard methods
 * are registered by name and start tasks that pause, play a sound and then open the next step.
 * BackBtnAction closes open views, ends the phone call and leads the ending from ClearEvent
 * through ClearEvent2 to the interlude.
 */
#include "game/stages/Manager06.h"

#include <algorithm>

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UpscreenManager.h"
#include "game/presentation/SpriteController.h"
#include "platform/core/Registry.h"

namespace vn {

namespace {

// The position in this list is the box's number everywhere below. A place on the shelf stores that
// position plus one, so that 0 can mean empty: item_obento_03 is at position 2 and is stored as 3.
const char* const kObentoIds[] = {"item_obento_01", "item_obento_02", "item_obento_03", "item_obento_04"};

}  // namespace

// Built once, on the first call. The four shelf places need a row method each, because a row takes
// no argument and could not say which place was tapped.
const std::map<std::string, Manager06::Row>& Manager06::TapTable() {
    static const std::map<std::string, Row> table = {
        {"Sc04_Chara", &Manager06::UseVarnelo},
        {"Sc04_Flog_01", &Manager06::TapFlog},
        {"Sc04_Bag_Close", &Manager06::TapBagClose},
        {"Sc04_Bag_Open", &Manager06::TapBagOpen},
        {"Sc04_Locker_Close", &Manager06::TapLockerClose},
        {"Sc04_Locker_Open", &Manager06::TapLockerOpen},
        {"Sc05_Obento", &Manager06::GetObento},
        {"Sc05_Up_Screen", &Manager06::TapUpScreen},
        {"Sc05_Screen", &Manager06::TextClose},
        {"Sc05_Cash", &Manager06::TapCash},
        {"Sc05_Drawer_Close", &Manager06::TapDrawerClose},
        {"Sc05_Drawer_Open", &Manager06::TapDrawerOpen},
        {"Sc05_Switch_Close", &Manager06::TapSwitchClose},
        {"Sc05_Switch_Open", &Manager06::TapSwitchOpen},
        {"Sc05_Phone", &Manager06::UseCard},
        {"St06_Set_Obento_01", &Manager06::TapSetObento01},
        {"St06_Set_Obento_02", &Manager06::TapSetObento02},
        {"St06_Set_Obento_03", &Manager06::TapSetObento03},
        {"St06_Set_Obento_04", &Manager06::TapSetObento04},
        {"St06_Receipt", &Manager06::GetReceipt},
        {"St06_Use_Receipt", &Manager06::UseReceipt},
        {"St06_Penchi", &Manager06::GetPenchi},
        {"St06_Card", &Manager06::GetCard},
        {"St06_Up_NameTag", &Manager06::UsePenchi},
        {"St06_Ticket", &Manager06::TapTicket},
    };
    return table;
}

// Reads the keys of the dispatch map itself, so the list of names cannot differ from the rows.
std::vector<std::string> Manager06::TapTableNames() const {
    return TapTableKeys(TapTable());
}

Manager06::Row Manager06::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

Task Manager06::SceneStart() {
    co_await GameManager::SceneStart();
    // The choker comes from stage 5: held from the start, silently and not selected.
    ItemGet("item_choker_01", false);
    co_await StageOpening();
    TextShow("Intro", 0);
}

void Manager06::StageUpdate() {
    GameManager::StageUpdate();
}

// The base class sees every tap first. Without a 3D object, or without a row for its name, nothing
// more happens here.
void Manager06::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

void Manager06::TapBtnAction() {
    GameManager::TapBtnAction();
    if (LineCarries("choker_up")) UpscreenChange("item_choker_01");
}

void Manager06::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

void Manager06::BackBtnAction() {
    GameManager::BackBtnAction();
    // A press that ends the intro does nothing for the ending. Otherwise clear_flg_2 is asked
    // first, because clear_flg is still set by then and would start ClearEvent2 a second time.
    if (!DismissIntro()) {
        if (clear_flg_2)
            // The bloom stays on over the pictures: the night of this interlude glows.
            StartTask(Interlude(interludes, false), "Manager06.Interlude");
        else if (clear_flg)
            StartTask(ClearEvent2(), "Manager06.ClearEvent2");
    }
    if (up_screen) {
        // GetPenchi shows its item over the open locker. The press that leaves the item must keep
        // the locker open, so the limit flag skips the closing once.
        if (OpenViewShows(up_screen->sc04_locker_open) && !item_locker_open_limmit)
            Sc04_Open_Locker(false, false);
        if (OpenViewShows(up_screen->sc04_bag_open)) Sc04_Open_Bag(false, false);
        if (OpenViewShows(up_screen->sc05_switch_open)) Sc05_Open_Switch(false, false);
        if (OpenViewShows(up_screen->sc05_drawer_open)) Sc05_Open_Drawer(false, false);
    }
    // Cleared on every press, so the exemption lasts for one press only and the next one closes
    // the locker as usual.
    item_locker_open_limmit = false;
    // The press that ends the call moves call_flg from 1 to 2 and brings back the toolbar part
    // that UseCard had hidden.
    if (call_flg == 1) {
        call_flg = 2;
        if (ToolbarView* tool = Tool()) Activate(tool->top, true);
    }
    // The flag is set in GetTicket, so this line belongs to a back press made after the ticket is
    // in hand.
    if (FollowUpDue(get_ticket_flg)) TextShow("Stage", 24);
}

void Manager06::TapFlog() {
    StartTask(Sc04_Flog(), "GameManager.Sc04_Flog");
}

void Manager06::TapBagClose() {
    TextClose();
    Sc04_Open_Bag(true, true);
}

void Manager06::TapBagOpen() {
    Sc04_Open_Bag(false, true);
}

void Manager06::TapLockerClose() {
    TextClose();
    Sc04_Open_Locker(true, true);
}

// Until the locker puzzle is solved, a tap on the open view gives the locked line. Afterwards the
// same tap closes the view.
void Manager06::TapLockerOpen() {
    if (clear_locker)
        Sc04_Open_Locker(false, true);
    else
        TextShow("Common", 0);
}

// Before the shelf is solved the screen only gives a line. ClearObento sets the flag tested here.
void Manager06::TapUpScreen() {
    if (clear_obento)
        ShowScreenHint();
    else
        TextShow("Stage", 2);
}

// Only the first look at the till is recorded; later taps return at once.
void Manager06::TapCash() {
    if (check_cash != 0) return;
    check_cash = 1;
    Record("St06_CheckCash", "OPEN");
}

// The drawer stays shut until OpenLockCash has set clear_cash.
void Manager06::TapDrawerClose() {
    if (clear_cash) {
        TextClose();
        Sc05_Open_Drawer(true, true);
    } else {
        TextShow("Common", 0);
    }
}

void Manager06::TapDrawerOpen() {
    Sc05_Open_Drawer(false, true);
}

void Manager06::TapSwitchClose() {
    TextClose();
    Sc05_Open_Switch(true, true);
}

void Manager06::TapSwitchOpen() {
    Sc05_Open_Switch(false, true);
}

void Manager06::TapSetObento01() {
    UseObento(0);
}

void Manager06::TapSetObento02() {
    UseObento(1);
}

void Manager06::TapSetObento03() {
    UseObento(2);
}

void Manager06::TapSetObento04() {
    UseObento(3);
}

void Manager06::TapTicket() {
    KeyboardOpen(st06_keyboard_obj);
}

// Turning the screen's collider off keeps it from catching the taps meant for the hint and the
// input, which both come on here.
void Manager06::ShowScreenHint() {
    EnableCollider(sc05_up_screen, false);
    Activate(sc05_hint, true);
    Activate(st06_input_obj_01, true);
}

void Manager06::GetObento() {
    Activate(sc05_obento, false);
    // All four at once, each in a box of its own; the first comes selected.
    ItemGet(kObentoIds[0], true);
    ItemGet(kObentoIds[1], false);
    ItemGet(kObentoIds[2], false);
    ItemGet(kObentoIds[3], false);
    UpscreenClose();
    UpscreenShow("St06_Get_Obento", UpscreenMode::Item);
    TextShow("Item", 12);
    Record("St06_GetObento", "AVAILABLE");
}

void Manager06::GetReceipt() {
    Activate(st06_receipt, false);
    ItemGet("item_receipt_01", true);
    UpscreenClose();
    UpscreenShow("item_receipt_01", UpscreenMode::Item);
    TextShow("Item", 2);
    Record("St06_GetReceipt", "AVAILABLE");
}

// Taking the pliers is also what makes the card behind them tappable. The locker view is shown
// again before the item, so that it is there when the item's picture is left, and the limit flag
// keeps it open through that back press.
void Manager06::GetPenchi() {
    Activate(st06_penchi, false);
    EnableCollider(st06_card, true);
    item_locker_open_limmit = true;
    ItemGet("item_penchi_01", true);
    UpscreenClose();
    UpscreenShow("Sc04_Locker", UpscreenMode::Upscreen);
    UpscreenShow("item_penchi_01", UpscreenMode::Item);
    TextShow("Item", 4);
}

void Manager06::GetCard() {
    Activate(st06_card, false);
    ItemGet("item_card_01", true);
    UpscreenClose();
    UpscreenShow("item_card_01", UpscreenMode::Item);
    TextShow("Item", 6);
    Record("St06_GetCard", "AVAILABLE");
}

// Reached at the end of OpenLockChoker. The choker is used up and the memo takes its place, while
// memo_get_flg allows the phone call from now on.
void Manager06::GetMemo() {
    memo_get_flg = true;
    ItemUse("item_choker_01");
    ItemGet("item_memo_01", true);
    UpscreenClose();
    UpscreenShow("item_memo_01", UpscreenMode::Item);
    TextShow("Item", 8);
    Record("St06_GetMemo", "AVAILABLE");
}

// Sets get_ticket_flg before the item is shown, so the back press that follows can find the
// follow-up line due.
void Manager06::GetTicket() {
    get_ticket_flg = 1;
    ItemGet("item_ticket_03", true);
    UpscreenClose();
    UpscreenShow("item_ticket_03", UpscreenMode::Item);
    TextShow("Item", 10);
}

// Returns true when the selected item got an answer. A lunch box is only shown and stays in the
// player's hand, while the ticket is used up and starts the ending.
bool Manager06::GiveToChara() {
    for (int k = 0; k < 4; ++k) {
        if (!Selected(kObentoIds[k])) continue;
        // Each lunch box has its own line: together they tell the order on the shelf.
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Chara", 10 + 2 * k);
        return true;
    }
    if (Selected("item_ticket_03")) {
        ItemUse("item_ticket_03");
        StartTask(ClearEvent(), "Manager06.ClearEvent");
        return true;
    }
    return false;
}

// Falls back to the ordinary talk when the selected item means nothing to the dog.
void Manager06::UseVarnelo() {
    if (GiveToChara()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

// Drops the result on purpose of having no fallback: an item without an answer brings up no text.
void Manager06::UseVarneloSub() {
    GiveToChara();
}

// Toggles one place on the shelf. An occupied place gives its box back, even when another box is
// selected, so an exchange takes two taps. An empty place takes the selected box, and with none
// selected nothing changes.
void Manager06::UseObento(int num) {
    if (num < 0 || num >= int(set_obento.size())) return;
    if (const int held = set_obento[std::size_t(num)]; held != 0) {
        // The stored number is one higher than the list position, so a place holding 3 returns
        // item_obento_03 at position 2. The box comes back unselected.
        ItemGet(kObentoIds[held - 1], false);
        ObentoAction(num, 0);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        if (!Selected(kObentoIds[k])) continue;
        ItemUse(kObentoIds[k]);
        // With item_obento_02 selected, k is 1 and the place stores 2. ObentoAction then takes the
        // one off again to choose picture 1.
        ObentoAction(num, k + 1);
        return;
    }
}

// Writes the new content of a place, updates its picture and checks for the solution. The index
// must fit both the number list and the list of scene objects.
void Manager06::ObentoAction(int num, int set_num) {
    if (num < 0 || num >= int(set_obento.size()) || num >= int(st06_set_obento.size())) return;
    set_obento[std::size_t(num)] = set_num;
    GameSound::PlaySE("st06_obento");
    const Ref<GameObject>& place = st06_set_obento[std::size_t(num)];
    // Emptying a place ends here, so the order is compared only after a box has been put down.
    if (set_num == 0) {
        EnableSprite(place, false);
        return;
    }
    EnableSprite(place, true);
    if (GameObject* o = place.Get())
        if (auto* pictures = o->GetComponent<SpriteController>()) pictures->ChangeNum(set_num - 1);
    // All places are compared in order, and the form with both ends also fails on a difference in
    // length. An empty place holds 0, which is no box's number.
    if (!std::equal(set_obento.begin(), set_obento.end(), kObentoOrder.begin(), kObentoOrder.end())) return;
    ClearObento();
    Activate(st06_set_obento_dummy, true);
    // The places go dead once the order is right, so the solved shelf cannot be taken apart again.
    for (const auto& each : st06_set_obento) EnableCollider(each, false);
}

void Manager06::ClearObento() {
    ShowScreenHint();
    clear_obento = true;
    TextShow("Stage", 0);
    Record("St06_CheckObento", "OPEN");
}

// The receipt turns on the second input and is used up. use_receipt then silences the prompt,
// since later taps can no longer find the receipt selected.
void Manager06::UseReceipt() {
    if (Selected("item_receipt_01")) {
        GameSound::PlaySE("comm_input_03");
        ItemUse("item_receipt_01");
        Activate(st06_input_obj_02, true);
        use_receipt = true;
        Record("St06_UseReceipt", "USED");
    } else if (!use_receipt) {
        TextShow("Stage", 4);
    }
}

// The pliers are used up at once, but the memo comes only when the task has played both of its
// sounds.
void Manager06::UsePenchi() {
    if (Selected("item_penchi_01")) {
        ItemUse("item_penchi_01");
        StartTask(OpenLockChoker(), "Manager06.OpenLockChoker");
    } else {
        TextShow("Stage", 6);
    }
}

void Manager06::UseCard() {
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    if (call_flg == 2) {
        TextShow("Stage", 18);
    } else if (memo_get_flg && Selected("item_card_01")) {
        GameSound::PlaySE("st06_calling");
        call_flg = 1;
        ItemUse("item_card_01");
        TextShow("Stage", 12);
        // The call fills the screen: no item box or menu until it is over.
        if (ToolbarView* tool = Tool()) Activate(tool->top, false);
        Record("St06_CheckCall", "OPEN");
    } else if (memo_get_flg) {
        TextShow("Stage", 10);
    } else {
        TextShow("Stage", Selected("item_card_01") ? 20 : 10);
    }
}

// The press is answered in a task, because the button has to light up for a moment before the
// check.
void Manager06::InputCheck01() {
    GameSound::PlaySE("comm_input_03");
    StartTask(CheckAction01(), "Manager06.CheckAction01");
}

// The check button goes dead before the unlocking starts, so the right answer cannot be sent
// twice.
void Manager06::InputClear01() {
    EnableCollider(st06_btn_chack_01, false);
    if (btn) btn->top_limiter = false;
    StartTask(OpenLockCash(), "Manager06.OpenLockCash");
}

void Manager06::InputFaild01() {
    StartTask(FaildAction(), "Manager06.FaildAction");
}

// Uses the shared toggle handling, with this stage's input, pending-check handle and sound. The
// result comes back through InputClear02 or InputFaild02.
void Manager06::InputAction02(int num) {
    ToggleAction(st06_input_02, invoke_check_02, num, "comm_input_03");
}

void Manager06::InputClear02() {
    ToggleAnswered(true);
    StartTask(OpenLockLocker(), "Manager06.OpenLockLocker");
}

void Manager06::InputFaild02() {
    ToggleAnswered(false);
}

void Manager06::KeyboardClear() {
    StartTask(BuyTicket(), "Manager06.BuyTicket");
}

// A wrong word closes the keyboard before the text view opens, so the line is not shown behind it.
void Manager06::KeyboardFaild() {
    KeyboardClose(st06_keyboard_obj);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 26);
}

// Lights the button for 0.1 s and only then asks the input to check, so the press is visible
// before any result.
Task Manager06::CheckAction01() {
    EnableSprite(st06_btn_chack_01, true);
    co_await WaitSeconds(0.1);
    EnableSprite(st06_btn_chack_01, false);
    if (St06_Input_01* till = st06_input_01.Get()) till->ToggleCheck();
}

Task Manager06::OpenLockCash() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("Sc05_Cash", UpscreenMode::Upscreen);
    TextShow("Common", 2);
    // From here on TapDrawerClose opens the drawer instead of giving the locked line.
    clear_cash = true;
}

Task Manager06::FaildAction() {
    co_await EventPause(1);
    TextShow("Common", 4);
    GameSound::PlaySE("comm_input_03");
    co_await WaitSeconds(0.1);
    GameSound::PlaySE("comm_input_03");
}

// Returns to the locker view, sets clear_locker and turns on every locker light. Entry 1 of the
// open views gets its collider last, behind a size test for a shorter list.
Task Manager06::OpenLockLocker() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("Sc04_Locker", UpscreenMode::Upscreen);
    TextShow("Common", 2);
    clear_locker = true;
    for (const auto& light : st06_locker_light) Activate(light, true);
    if (up_screen && up_screen->sc04_locker_open.size() > 1)
        EnableCollider(up_screen->sc04_locker_open[1], true);
}

// Event mode lasts for the two sounds, one second each, and is lifted before GetMemo changes the
// views.
Task Manager06::OpenLockChoker() {
    EventMode(true);
    GameSound::PlaySE("st06_penchi");
    co_await WaitSeconds(1);
    GameSound::PlaySE("st06_open");
    co_await WaitSeconds(1);
    EventMode(false);
    GetMemo();
}

// Hides the keyboard and turns the ticket control's collider off before the wait, so no second
// purchase can begin while the first is running. Event mode ends after 1.5 s, just before the
// ticket is shown.
Task Manager06::BuyTicket() {
    GameSound::PlaySE("comm_ticket_01");
    Activate(st06_keyboard_obj, false);
    EnableCollider(st06_ticket, false);
    co_await WaitSeconds(1.5);
    EventMode(false);
    GetTicket();
}

// clear_flg is set last, so a back press during the fade cannot start the second part too early.
Task Manager06::ClearEvent() {
    co_await ClearFade("ed1");
    TextShow("Clear", 0);
    Record("St06_UseTicket", "USED");
    clear_flg = true;
}

// Shows the second closing text. After that clear_flg_2 makes the next back press start the
// interlude.
Task Manager06::ClearEvent2() {
    co_await ClearPause();
    TextShow("Clear", 4);
    clear_flg_2 = true;
}

// The names given here are separate strings, so a renamed member needs its entry looked at as
// well. The tap-table rows with a Tap name are not listed; they are reached through Gimmic alone.
void RegisterManager06(ComponentRegistry& registry) {
    registry.Register<Manager06>("Manager06")
        .Inherits<StageScript>()
        .Field("sc05_obento", &Manager06::sc05_obento)
        .Field("st06_receipt", &Manager06::st06_receipt)
        .Field("st06_penchi", &Manager06::st06_penchi)
        .Field("st06_card", &Manager06::st06_card)
        .Field("st06_set_obento", &Manager06::st06_set_obento)
        .Field("st06_set_obento_dummy", &Manager06::st06_set_obento_dummy)
        .Field("sc05_up_screen", &Manager06::sc05_up_screen)
        .Field("sc05_hint", &Manager06::sc05_hint)
        .Field("st06_locker_light", &Manager06::st06_locker_light)
        .Field("st06_input_01", &Manager06::st06_input_01)
        .Field("st06_input_obj_01", &Manager06::st06_input_obj_01)
        .Field("st06_btn_chack_01", &Manager06::st06_btn_chack_01)
        .Field("st06_input_02", &Manager06::st06_input_02)
        .Field("st06_input_obj_02", &Manager06::st06_input_obj_02)
        .Field("st06_keyboard_obj", &Manager06::st06_keyboard_obj)
        .Field("st06_ticket", &Manager06::st06_ticket)
        .Field("interludes", &Manager06::interludes)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("ticket_power_on", &Manager06::ticket_power_on)
        .Field("set_obento", &Manager06::set_obento)
        .Field("clear_obento", &Manager06::clear_obento)
        .Field("clear_cash", &Manager06::clear_cash)
        .Field("use_receipt", &Manager06::use_receipt)
        .Field("clear_locker", &Manager06::clear_locker)
        .Field("item_locker_open_limmit", &Manager06::item_locker_open_limmit)
        .Field("memo_get_flg", &Manager06::memo_get_flg)
        .Field("call_flg", &Manager06::call_flg)
        .Field("get_ticket_flg", &Manager06::get_ticket_flg)
        .Field("check_cash", &Manager06::check_cash)
        .Method("GetObento", &Manager06::GetObento)
        .Method("GetReceipt", &Manager06::GetReceipt)
        .Method("GetPenchi", &Manager06::GetPenchi)
        .Method("GetCard", &Manager06::GetCard)
        .Method("GetMemo", &Manager06::GetMemo)
        .Method("GetTicket", &Manager06::GetTicket)
        .Method("UseVarnelo", &Manager06::UseVarnelo)
        .Method("UseVarneloSub", &Manager06::UseVarneloSub)
        .Method("UseObento", &Manager06::UseObento)
        .Method("ClearObento", &Manager06::ClearObento)
        .Method("UseReceipt", &Manager06::UseReceipt)
        .Method("UsePenchi", &Manager06::UsePenchi)
        .Method("UseCard", &Manager06::UseCard)
        .Method("InputCheck01", &Manager06::InputCheck01)
        .Method("InputClear01", &Manager06::InputClear01)
        .Method("InputFaild01", &Manager06::InputFaild01)
        .Method("InputAction02", &Manager06::InputAction02)
        .Method("InputClear02", &Manager06::InputClear02)
        .Method("InputFaild02", &Manager06::InputFaild02)
        .Method("KeyboardClear", &Manager06::KeyboardClear)
        .Method("KeyboardFaild", &Manager06::KeyboardFaild);
}

}  // namespace vn
