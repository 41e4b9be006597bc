/*
 * Runs the fourth stage as a set of tap handlers around flags that the handlers share. Gimmic
 * looks up the tapped object's name in a table and calls the matching method, which shows a text,
 * swaps views, hands over an item or starts a coroutine for a timed sequence. BackBtnAction is the
 * other half: it closes what a tap opened, puts back the characters a tap hid, and moves the intro
 * and the ending forward one step per press. Progress runs through items, since the bell brings
 * the train, the nippers free the window and the office, and the written ticket starts the ending.
 * Many object lists hold pairs or triples whose positions have fixed roles, so their order
 * matters.
 */
#include "game/stages/Manager04.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "game/story/UI_Character.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {

// TrainBell waits this long between starting the train's fade-in and giving control back, so input
// stays blocked until the stage has moved on.
constexpr double kTrainArrivalSeconds = 4.5;

}  // namespace

// The keys are scene object names, so a renamed object loses its tap until its key changes too.
// The table is built once, on the first call. Some rows point straight at Get and Use methods, and
// the four papers share one row.
const std::map<std::string, Manager04::Row>& Manager04::TapTable() {
    static const std::map<std::string, Row> table = {
        {"Sc02_Home", &Manager04::TapHome},
        {"Sc02_Chara_01", &Manager04::TapChara01},
        {"Sc02_Chara_02", &Manager04::UseChara02},
        {"Sc02_Bench", &Manager04::TapBench},
        {"Sc02_Wire", &Manager04::UseNippers02},
        {"Sc02_Box_Close", &Manager04::TapBoxClose},
        {"Sc02_Box_Open", &Manager04::TapBoxOpen},
        {"Sc02_Office_Close", &Manager04::TapOfficeClose},
        {"Sc03_Wire", &Manager04::UseNippers01},
        {"Sc03_Window_Open", &Manager04::TapWindowOpen},
        {"Sc03_Bag_Close", &Manager04::TapBagClose},
        {"Sc03_Bag_Open", &Manager04::TapBagOpen},
        {"Sc03_Cushion_01_Close", &Manager04::TapCushion01Close},
        {"Sc03_Cushion_02_Close", &Manager04::TapCushion02Close},
        {"Sc03_Cushion_03_Close", &Manager04::TapCushion03Close},
        {"Sc03_Cushion_01_Open", &Manager04::TapCushion01Open},
        {"Sc03_Cushion_02_Open", &Manager04::TapCushion02Open},
        {"Sc03_Cushion_03_Open", &Manager04::TapCushion03Open},
        {"Sc03_Vase_Before", &Manager04::TapVaseBefore},
        {"St04_Chara", &Manager04::TapChara},
        {"St04_Hato", &Manager04::TapHato},
        {"St04_Bell_01", &Manager04::UseBell},
        {"St04_Nippers", &Manager04::GetNippers},
        {"St04_Manual", &Manager04::GetManual},
        {"St04_Manual_Close", &Manager04::TapManualClose},
        {"St04_Manual_Open", &Manager04::TapManualOpen},
        {"St04_Book", &Manager04::GetBook},
        {"St04_Book_Close", &Manager04::TapBookClose},
        {"St04_Book_Open_01", &Manager04::TapBookOpen01},
        {"St04_Book_Open_02", &Manager04::TapBookOpen02},
        {"St04_Memo", &Manager04::TapPaper},
        {"St04_Receipt_01", &Manager04::TapPaper},
        {"St04_Receipt_02", &Manager04::TapPaper},
        {"St04_Card", &Manager04::TapPaper},
        {"St04_Card_Close", &Manager04::TapCardClose},
        {"St04_Card_Open", &Manager04::TapCardOpen},
        {"St04_Move_Ticket", &Manager04::TapMoveTicket},
        {"St04_Ticket", &Manager04::TapTicket},
    };
    return table;
}

// Takes the names from the same table that Gimmic dispatches on, so the two cannot drift apart.
std::vector<std::string> Manager04::TapTableNames() const {
    return TapTableKeys(TapTable());
}

// Gimmic tests the result, so a name without a row must give a null member pointer and leave the
// tap with no action here.
Manager04::Row Manager04::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

// The first line waits for both the base start and the opening to finish. If the UI's character
// component is not a UI_Character, the cast gives null and the line appears without a portrait.
Task Manager04::SceneStart() {
    co_await GameManager::SceneStart();
    co_await StageOpening();
    TextShow("Intro", 0);
    if (auto* portraits = dynamic_cast<UI_Character*>(ui->chara.Get()))
        portraits->CharacterShow(SelectCharacter::coin_01_normal, "Right");
}

// The guard runs again on each update because handlers raise and close up-screens without
// refreshing these colliders themselves.
void Manager04::StageUpdate() {
    GameManager::StageUpdate();
    Guard2DControls();
}

// A close-up covers the room when now_up names anything but the plain text backdrop. With
// "Sc02_Box" up, both the bill and the second bell view stop taking taps; with "TextUp" or nothing
// up, the bell takes them again, and the bill does so only while bill_listening_ holds.
void Manager04::Guard2DControls() {
    const bool covered = up_screen && !up_screen->now_up.empty() && up_screen->now_up != "TextUp";
    EnableCollider(st04_bill, bill_listening_ && !covered);
    if (st04_bell.size() > 1) EnableCollider(st04_bell[1], !covered);
}

// The 2D object matters only to the base class; the stage's own rows go by the 3D object's name
// alone.
void Manager04::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

// The line object switched on here stays until ShowHato hides it at the end of the intro.
void Manager04::TapBtnAction() {
    GameManager::TapBtnAction();
    if (LineCarries("Line")) Activate(st04_line, true);
}

void Manager04::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

// Exactly one story step at most starts per press. clear_flg_2 has to be tested before clear_flg,
// because clear_flg stays true after ClearEvent2 has run; the other way round, each press would
// replay ClearEvent2 and never reach the interlude. The view clean-up below runs whichever branch
// was taken.
void Manager04::BackBtnAction() {
    GameManager::BackBtnAction();
    if (DismissIntro())
        StartTask(ShowHato(), "Manager04.ShowHato");
    else if (clear_flg_2)
        StartTask(Interlude(interludes, true), "Manager04.Interlude");
    else if (clear_flg)
        StartTask(ClearEvent2(), "Manager04.ClearEvent2");
    // The second false keeps these closings silent, unlike the tap handlers, which pass true for
    // the sound.
    if (up_screen) {
        if (OpenViewShows(up_screen->sc02_box_open)) Sc02_Open_Box(false, false);
        if (OpenViewShows(up_screen->sc03_bag_open)) Sc03_Open_Bag(false, false);
        if (OpenViewShows(up_screen->sc03_cushion_01_open)) Sc03_Open_Cushion_01(false, false);
        if (OpenViewShows(up_screen->sc03_cushion_02_open)) Sc03_Open_Cushion_02(false, false);
        if (OpenViewShows(up_screen->sc03_cushion_03_open)) Sc03_Open_Cushion_03(false, false);
    }
    if (OpenViewShows(st04_open_manual)) St04_Open_Manual(false, false);
    // Undoes what the last character tap hid: 2 comes from TapChara, whose talk turns the hato
    // sprite off, and 1 from TapHato, which hides the bill. Resetting the flag to 0 makes the
    // restore happen once.
    if (chara_flg == 2) {
        chara_flg = 0;
        EnableSprite(hato, true);
    } else if (chara_flg == 1) {
        chara_flg = 0;
        Activate(st04_bill, true);
    }
    // With a paper raised from the book, the first press only drops book_up and leaves the book at
    // its page. The next press puts the book in view 2, the same state that tapping
    // St04_Book_Open_02 leads to.
    if (book_up)
        book_up = false;
    else
        St04_Open_Book(2, false);
    if (OpenViewShows(st04_open_card)) St04_Open_Card(false);
    // GetTicket sets this flag, so the text that follows the ticket waits for a back press instead
    // of replacing the item's own text.
    if (FollowUpDue(get_ticket_flg)) TextShow("Stage", 18);
    // UseChara01Sub made the bill deaf while its line was up. The guard is called right here so
    // that the collider follows at once instead of at the next update.
    bill_listening_ = true;
    Guard2DControls();
}

// up_home goes from 0 to 1 on the first tap, so the text shows once and later taps do nothing.
void Manager04::TapHome() {
    if (up_home != 0) return;
    up_home = 1;
    TextShow("Intro", 14);
}

void Manager04::TapChara01() {
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

void Manager04::TapBench() {
    TextClose();
}

void Manager04::TapBoxClose() {
    TextClose();
    Sc02_Open_Box(true, true);
}

void Manager04::TapBoxOpen() {
    Sc02_Open_Box(false, true);
}

void Manager04::TapOfficeClose() {
    TextClose();
    Sc02_Open_Office(true, true);
}

void Manager04::TapWindowOpen() {
    // The wire's active state is the lock: until RemoveWire01 deactivates the first wire, a tap
    // gives only the text about it.
    if (!st04_wire.empty() && IsActive(st04_wire[0])) {
        TextShow("Stage", 4);
        return;
    }
    GameSound::PlaySE("comm_drawer_01");
    // In each pair the first entry is the open window and the second the shut one. A list with
    // fewer than two entries is left alone, so the window never vanishes without its replacement.
    auto shut = [](const std::vector<Ref<GameObject>>& pair) {
        if (pair.size() < 2) return;
        Activate(pair[0], false);
        Activate(pair[1], true);
    };
    // The room and the close-up hold separate copies of the window, and both must change or they
    // would disagree.
    if (screen) shut(screen->sc03_window_open);
    if (up_screen) shut(up_screen->sc03_window_open);
    TextShow("Stage", 8);
    Record("St04_WindowClose", "OPEN");
}

void Manager04::TapBagClose() {
    TextClose();
    Sc03_Open_Bag(true, true);
}

void Manager04::TapBagOpen() {
    Sc03_Open_Bag(false, true);
}

void Manager04::TapCushion01Close() {
    TextClose();
    Sc03_Open_Cushion_01(true, true);
}

void Manager04::TapCushion02Close() {
    TextClose();
    Sc03_Open_Cushion_02(true, true);
}

void Manager04::TapCushion03Close() {
    TextClose();
    Sc03_Open_Cushion_03(true, true);
}

void Manager04::TapCushion01Open() {
    Sc03_Open_Cushion_01(false, true);
}

void Manager04::TapCushion02Open() {
    Sc03_Open_Cushion_02(false, true);
}

void Manager04::TapCushion03Open() {
    Sc03_Open_Cushion_03(false, true);
}

void Manager04::TapVaseBefore() {
    TextClose();
    Sc03_Vase_Move(true, true);
}

// The flag is set before the talk, so the back button restores the hato sprite even when
// UseChara01 returns early for the manual or the ticket.
void Manager04::TapChara() {
    chara_flg = 2;
    UseChara01();
}

// The value 1 tells BackBtnAction to show the bill again, which St04_Hato hides.
void Manager04::TapHato() {
    chara_flg = 1;
    St04_Hato();
}

void Manager04::TapManualClose() {
    TextShow("Stage", 10);
    St04_Open_Manual(true, true);
}

void Manager04::TapManualOpen() {
    St04_Open_Manual(false, true);
}

void Manager04::TapBookClose() {
    St04_Open_Book(0, true);
    TextClose();
}

void Manager04::TapBookOpen01() {
    St04_Open_Book(1, true);
}

void Manager04::TapBookOpen02() {
    St04_Open_Book(2, true);
}

// Only marks that a paper is up, so that the next back press leaves the book where it is.
void Manager04::TapPaper() {
    book_up = true;
}

void Manager04::TapCardClose() {
    TextShow("Stage", 14);
    St04_Open_Card(true);
}

void Manager04::TapCardOpen() {
    TextClose();
    St04_Open_Card(false);
}

// Tapping the cover reveals the ticket: the first ticket view gives way to the second and third.
// The third is the one whose collider WriteTicket turns off once the ticket is written.
void Manager04::TapMoveTicket() {
    TextShow("Stage", 16);
    Activate(st04_move_ticket, false);
    if (st04_ticket.size() < 3) return;
    Activate(st04_ticket[0], false);
    Activate(st04_ticket[1], true);
    Activate(st04_ticket[2], true);
}

// The outcome comes back through KeyboardClear or KeyboardFaild, which are registered by name
// below.
void Manager04::TapTicket() {
    KeyboardOpen(st04_keyboard_obj);
}

// Entry 0 is the open manual and entry 1 the closed one, and exactly one of them is active
// afterwards. BackBtnAction passes false for sound to close it quietly.
void Manager04::St04_Open_Manual(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_paper");
    if (st04_open_manual.size() < 2) return;
    Activate(st04_open_manual[0], open);
    Activate(st04_open_manual[1], !open);
}

// Hides all views before showing one, so two pages can never be up together. Taps walk through 0,
// 1 and 2; a negative number or one past the end shows nothing.
void Manager04::St04_Open_Book(int num, bool sound) {
    if (sound) GameSound::PlaySE("comm_paper");
    for (const auto& view : st04_open_book) Activate(view, false);
    // 100 closes every view.
    if (num >= 0 && num < int(st04_open_book.size())) Activate(st04_open_book[std::size_t(num)], true);
}

void Manager04::St04_Open_Card(bool open) {
    if (st04_open_card.size() < 2) return;
    Activate(st04_open_card[0], open);
    Activate(st04_open_card[1], !open);
}

// Counterpart of UseChara01: here the bell's second view appears and the bill goes, there the
// reverse. Once bell_get is set, the bell view is left alone, or a bell already taken would
// reappear.
void Manager04::St04_Hato() {
    if (!bell_get && st04_bell.size() > 1) Activate(st04_bell[1], true);
    Activate(st04_bill, false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 4);
}

// Selecting the manual is not enough: fan_flg must be 1, which happens only after the bill's line
// from TalkBill01 or UseChara01Sub. The item is not used up, so it can be shown again. True tells
// the caller that the tap is dealt with.
bool Manager04::ShowManual() {
    if (!Selected("item_manual_01") || fan_flg != 1) return false;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 12);
    return true;
}

// Uses up the ticket and starts the ending. Callers must stop on true, or their ordinary talk
// would run over the ending.
bool Manager04::GiveTicket() {
    if (!Selected("item_ticket_02")) return false;
    ItemUse("item_ticket_02");
    StartTask(ClearEvent(), "Manager04.ClearEvent");
    return true;
}

// The selected item decides first, the manual before the ticket, and only then does the ordinary
// talk change who is on show.
void Manager04::UseChara01() {
    if (ShowManual()) {
        // The flag limits the record to the first showing; the text itself appears each time.
        if (manual_check_flg == 0) {
            manual_check_flg = 1;
            Record("St04_CheckManual", "OPEN");
        }
        return;
    }
    if (GiveTicket()) return;
    if (!bell_get && st04_bell.size() > 1) Activate(st04_bell[1], false);
    Activate(st04_bill, true);
    EnableSprite(hato, false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 12);
}

// Tries the same items as UseChara01, then tells the bill's line and makes the bill deaf until the
// next back press. The collider is also switched off directly because the guard would do it only
// at the next update.
void Manager04::UseChara01Sub() {
    if (ShowManual() || GiveTicket()) return;
    fan_flg = 1;
    bill_listening_ = false;
    EnableCollider(st04_bill, false);
    // The bill stands in the room too: its line then needs the backdrop that the back button closes.
    if (up_screen && up_screen->now_up.empty()) UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 6);
}

// Gives the same line and sets the same flag as UseChara01Sub, but tries no item and leaves the
// bill able to take taps.
void Manager04::TalkBill01() {
    fan_flg = 1;
    if (up_screen && up_screen->now_up.empty()) UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 6);
}

void Manager04::UseChara02() {
    if (GiveTicket()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

// Without the ticket selected, this tap has no effect.
void Manager04::UseChara02Sub() {
    GiveTicket();
}

// Taking the nippers also makes the manual tappable. The bench close-up is raised again, without
// sound, before the item view, which the other Get methods do not do.
void Manager04::GetNippers() {
    for (const auto& view : st04_nipper) Activate(view, false);
    EnableCollider(st04_manual, true);
    ItemGet("item_nippers_01", true);
    UpscreenClose();
    UpscreenShow("Sc02_Bench", UpscreenMode::SoundOff);
    UpscreenShow("item_nippers_01", UpscreenMode::Item);
    TextShow("Item", 2);
}

void Manager04::GetManual() {
    Activate(st04_manual, false);
    ItemGet("item_manual_01", true);
    UpscreenClose();
    UpscreenShow("item_manual_01", UpscreenMode::Item);
    TextShow("Item", 4);
    Record("St04_GetManual", "AVAILABLE");
}

void Manager04::GetBook() {
    Activate(st04_book, false);
    ItemGet("item_book_01", true);
    UpscreenClose();
    UpscreenShow("item_book_01", UpscreenMode::Item);
    TextShow("Item", 6);
    Record("St04_GetBook", "AVAILABLE");
}

// bell_get must be set here, since St04_Hato reads it to decide whether to bring the bell's view
// back.
void Manager04::GetBell() {
    bell_get = true;
    for (const auto& view : st04_bell) Activate(view, false);
    ItemGet("item_bell_01", true);
    UpscreenClose();
    UpscreenShow("item_bell_01", UpscreenMode::Item);
    TextShow("Item", 0);
    Record("St04_GetBell", "AVAILABLE");
}

// Hides no object itself, because WriteTicket has already taken the ticket's views away. The flag
// owes a text that BackBtnAction shows.
void Manager04::GetTicket() {
    get_ticket_flg = 1;
    ItemGet("item_ticket_02", true);
    UpscreenClose();
    UpscreenShow("item_ticket_02", UpscreenMode::Item);
    TextShow("Item", 8);
}

// Works in two taps: with the bell selected it places the bell by enabling the stand's sprite, and
// later taps ring it. The sprite's enabled state is the only record that the bell is in place, so
// a tap on an empty stand does nothing.
void Manager04::UseBell() {
    const Ref<GameObject> stand = st04_set_bell.empty() ? Ref<GameObject>() : st04_set_bell[0];
    if (Selected("item_bell_01")) {
        ItemUse("item_bell_01");
        EnableSprite(stand, true);
        // The stand has no close-up of its own; the backdrop gives its text the back button.
        UpscreenShow("TextUp", UpscreenMode::SoundOff);
        TextShow("Stage", 0);
        return;
    }
    GameObject* o = stand.Get();
    const Sprite* bell = o ? o->GetComponent<Sprite>() : nullptr;
    if (bell && bell->Enabled()) StartTask(TrainBell(), "Manager04.TrainBell");
}

// Counts cuts for both wires, in either order. After the first, use_nipper is 1 and the nippers
// stay; the second makes it 2 and uses them up. A third wire would need this number changed.
void Manager04::CutWith(Task cut, const char* name) {
    ++use_nipper;
    StartTask(std::move(cut), name);
    if (use_nipper == 2) ItemUse("item_nippers_01");
}

void Manager04::UseNippers01() {
    if (!Selected("item_nippers_01")) {
        TextShow("Stage", 4);
        return;
    }
    CutWith(RemoveWire01(), "Manager04.RemoveWire01");
}

void Manager04::UseNippers02() {
    if (!Selected("item_nippers_01")) {
        TextShow("Stage", 4);
        return;
    }
    Record("St04_UseNippers", "USED");
    CutWith(RemoveWire02(), "Manager04.RemoveWire02");
}

// A key press goes through PressKey to st04_input; the right code ends in InputClear01 and a wrong
// one in InputFaild01.
void Manager04::InputAction01(int num) {
    StartTask(BtnInput01(num), "Manager04.BtnInput01");
}

Task Manager04::BtnInput01(int num) {
    return PressKey(st04_input_btn, st04_input, num, KeyLook::Lit, "comm_input_02");
}

void Manager04::InputClear01() {
    StartTask(OpenLockBox(), "Manager04.OpenLockBox");
}

void Manager04::InputFaild01() {
    StartTask(FaildAction(), "Manager04.FaildAction");
}

void Manager04::KeyboardClear() {
    StartTask(WriteTicket(), "Manager04.WriteTicket");
}

// Closes the keyboard itself and raises the backdrop for its text, while the success path leaves
// hiding the keyboard to WriteTicket.
void Manager04::KeyboardFaild() {
    KeyboardClose(st04_keyboard_obj);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 20);
}

// The keys go dead before the pause, so no digit can be entered while the wrong code is still lit.
Task Manager04::FaildAction() {
    for (const auto& key : st04_input_btn) EnableCollider(key, false);
    co_await EventPause(1);
    TextShow("Common", 4);
    UnlightKeys(st04_input_btn, KeyLook::Lit);
}

// The box's collider is turned on only after the unlock sound has had its pause. Closing and
// raising the close-up again shows the box without the key panel.
Task Manager04::OpenLockBox() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    Activate(st04_input_obj, false);
    if (up_screen && up_screen->sc02_box_open.size() > 1) EnableCollider(up_screen->sc02_box_open[1], true);
    UpscreenClose();
    UpscreenShow("Sc02_Box", UpscreenMode::Upscreen);
    TextShow("Common", 2);
}

// Event mode spans the whole cut: snips at 0 and 0.5 seconds, the wire gone at 2. The collider
// goes off before the first wait, so the fading wire cannot be cut and counted twice.
Task Manager04::RemoveWire01() {
    const Ref<GameObject> wire = st04_wire.empty() ? Ref<GameObject>() : st04_wire[0];
    EventMode(true);
    EnableCollider(wire, false);
    if (GameObject* o = wire.Get()) PlayTween(Ref<TweenAlpha>(o->GetComponent<TweenAlpha>()), true);
    GameSound::PlaySE("st04_nipper");
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("st04_nipper");
    co_await WaitSeconds(1.5);
    EventMode(false);
    // This is the state TapWindowOpen checks, so the window can be shut from here on.
    Activate(wire, false);
    if (up_screen && !up_screen->sc03_window_open.empty())
        EnableCollider(up_screen->sc03_window_open[0], true);
    TextShow("Stage", 6);
}

// Needs all three wire entries and leaves before event mode starts if they are missing, so input
// is not left blocked. The second entry disappears at once; the third fades over the same two
// seconds as in RemoveWire01 and then frees the office.
Task Manager04::RemoveWire02() {
    if (st04_wire.size() < 3) co_return;
    EventMode(true);
    Activate(st04_wire[1], false);
    EnableCollider(st04_wire[2], false);
    if (GameObject* o = st04_wire[2].Get()) PlayTween(Ref<TweenAlpha>(o->GetComponent<TweenAlpha>()), true);
    GameSound::PlaySE("st04_nipper");
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("st04_nipper");
    co_await WaitSeconds(1.5);
    EventMode(false);
    Activate(st04_wire[2], false);
    if (up_screen && up_screen->sc02_office_open.size() > 1)
        EnableCollider(up_screen->sc02_office_open[1], true);
    TextShow("Stage", 6);
}

// Blocks input for 6.5 seconds in all: one for the bell's fade forward, one for the fade back and
// 4.5 for the train.
Task Manager04::TrainBell() {
    auto ring = [this](bool forward) {
        for (const auto& part : st04_set_bell)
            if (GameObject* o = part.Get())
                PlayTween(Ref<TweenAlpha>(o->GetComponent<TweenAlpha>()), forward);
    };
    GameSound::PlaySE("st04_bell");
    EventMode(true);
    ring(true);
    co_await WaitSeconds(1);
    ring(false);
    co_await WaitSeconds(1);
    GameSound::PlaySE("st04_train");
    if (sc02_train.size() > 1)
        if (GameObject* o = sc02_train[1].Get())
            PlayTween(Ref<TweenAlpha>(o->GetComponent<TweenAlpha>()), true);
    co_await WaitSeconds(kTrainArrivalSeconds);
    EventMode(false);
    // The stand has no close-up of its own; the backdrop gives its text the back button.
    UpscreenShow("TextUp", UpscreenMode::SoundOff);
    TextShow("Stage", 2);
    // The stand takes no more taps, so the train comes once. The first train object is swapped for
    // the bench only after the second has had time to fade in.
    if (!st04_set_bell.empty()) EnableCollider(st04_set_bell[0], false);
    if (!sc02_train.empty()) Activate(sc02_train[0], false);
    Activate(sc02_bench, true);
    Record("St04_Train", "OPEN");
}

// Ends the intro by replacing the earlier character with the stage's own. The bill starts hidden
// and first appears through UseChara01 or the back press after TapHato.
Task Manager04::ShowHato() {
    Activate(sc02_chara, false);
    Activate(st04_chara, true);
    Activate(st04_bill, false);
    co_await EventPause(1);
    Activate(st04_line, false);
    UpscreenClose();
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Intro", 12);
}

// The keyboard and ticket views go at once, and the wait leaves the writing sound 1.5 seconds
// before GetTicket raises the item view.
Task Manager04::WriteTicket() {
    GameSound::PlaySE("comm_ticket_02");
    Activate(st04_keyboard_obj, false);
    if (st04_ticket.size() > 2) {
        EnableCollider(st04_ticket[2], false);
        // The written ticket goes into the inventory; the box shows it no more.
        Activate(st04_ticket[1], false);
        Activate(st04_ticket[2], false);
    }
    co_await WaitSeconds(1.5);
    EventMode(false);
    GetTicket();
}

// clear_flg is set last, so a back press during the fade cannot start ClearEvent2 early.
Task Manager04::ClearEvent() {
    co_await ClearFade("ed1");
    TextShow("Clear", 0);
    Record("St04_UseTicket", "USED");
    clear_flg = true;
}

// Sets its flag last for the same reason; the back press after this text then starts the
// interlude.
Task Manager04::ClearEvent2() {
    co_await ClearPause();
    TextShow("Clear", 2);
    if (auto* portraits = dynamic_cast<UI_Character*>(ui->chara.Get()))
        portraits->CharacterShow(SelectCharacter::coin_01_normal, "Right");
    clear_flg_2 = true;
}

// The strings are the names by which fields and methods are looked up, so they must change
// together with whatever refers to them. The methods listed here have no row in the tap table and
// are reached by name instead.
void RegisterManager04(ComponentRegistry& r) {
    r.Register<Manager04>("Manager04")
        .Inherits<StageScript>()
        .Field("st04_open_manual", &Manager04::st04_open_manual)
        .Field("st04_open_book", &Manager04::st04_open_book)
        .Field("st04_open_card", &Manager04::st04_open_card)
        .Field("st04_bell", &Manager04::st04_bell)
        .Field("st04_nipper", &Manager04::st04_nipper)
        .Field("st04_manual", &Manager04::st04_manual)
        .Field("st04_book", &Manager04::st04_book)
        .Field("st04_line", &Manager04::st04_line)
        .Field("sc02_chara", &Manager04::sc02_chara)
        .Field("st04_chara", &Manager04::st04_chara)
        .Field("st04_hato", &Manager04::st04_hato)
        .Field("st04_bill", &Manager04::st04_bill)
        .Field("hato", &Manager04::hato)
        .Field("st04_set_bell", &Manager04::st04_set_bell)
        .Field("sc02_train", &Manager04::sc02_train)
        .Field("sc02_bench", &Manager04::sc02_bench)
        .Field("st04_wire", &Manager04::st04_wire)
        .Field("st04_move_ticket", &Manager04::st04_move_ticket)
        .Field("st04_ticket", &Manager04::st04_ticket)
        .Field("st04_input", &Manager04::st04_input)
        .Field("st04_input_obj", &Manager04::st04_input_obj)
        .Field("st04_input_btn", &Manager04::st04_input_btn)
        .Field("st04_keyboard_obj", &Manager04::st04_keyboard_obj)
        .Field("interludes", &Manager04::interludes)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("bell_get", &Manager04::bell_get)
        .Field("book_up", &Manager04::book_up)
        .Field("use_nipper", &Manager04::use_nipper)
        .Field("chara_flg", &Manager04::chara_flg)
        .Field("fan_flg", &Manager04::fan_flg)
        .Field("get_ticket_flg", &Manager04::get_ticket_flg)
        .Field("up_home", &Manager04::up_home)
        .Field("manual_check_flg", &Manager04::manual_check_flg)
        .Method("GetBell", &Manager04::GetBell)
        .Method("TalkBill01", &Manager04::TalkBill01)
        .Method("UseChara01Sub", &Manager04::UseChara01Sub)
        .Method("UseChara02Sub", &Manager04::UseChara02Sub)
        .Method("InputAction01", &Manager04::InputAction01)
        .Method("InputClear01", &Manager04::InputClear01)
        .Method("InputFaild01", &Manager04::InputFaild01)
        .Method("KeyboardClear", &Manager04::KeyboardClear)
        .Method("KeyboardFaild", &Manager04::KeyboardFaild);
}

}  // namespace vn
