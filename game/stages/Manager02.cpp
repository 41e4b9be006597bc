/*
 * Runs the stage as small handlers driven by taps, back presses and timed tasks. Gimmic looks a
 * tapped object's name up in a fixed table and calls the row it finds, which may check the
 * selected item, spend or grant items and show a text. Longer scenes run as tasks, and the two
 * cuts wait for a back press: GiveToChara sets a flag to 1, then BackBtnAction starts the task and
 * moves the flag to 2. The clear sequence also advances by back presses, through clear_flg and
 * clear_flg_2.
 */
#include "game/stages/Manager02.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UpscreenManager.h"

namespace vn {

// A key is the name Gimmic reads off the tapped object, so renaming a scene object means changing
// its key too.
const std::map<std::string, Manager02::Row>& Manager02::TapTable() {
    static const std::map<std::string, Row> table = {
        {"Sc00_Chara", &Manager02::UseChara},
        {"Sc00_Dirt", &Manager02::UseCloth},
        {"Sc00_Bag_Close", &Manager02::TapBagClose},
        {"Sc00_Bag_Open", &Manager02::TapBagOpen},
        {"Sc01_Box_Close", &Manager02::TapLocationBoxClose},
        {"Sc01_Box_Open", &Manager02::TapLocationBoxOpen},
        {"Sc01_Can_Close", &Manager02::TapCanClose},
        {"Sc01_Can_Open", &Manager02::TapCanOpen},
        {"Sc01_Ticket", &Manager02::TapTicket},
        {"St02_Box_Close", &Manager02::TapBoxClose},
        {"St02_Box_Open", &Manager02::TapBoxOpen},
        {"St02_Craft_01", &Manager02::TapCraft01},
        {"St02_Craft_02", &Manager02::TapCraft02},
        {"St02_Craft_03", &Manager02::TapCraft03},
        {"St02_Handle", &Manager02::GetHandle},
        {"St02_Note", &Manager02::GetNote},
        {"St02_Note_Close", &Manager02::TapNoteClose},
        {"Page_01", &Manager02::TapPage01},
        {"Page_02", &Manager02::TapPage02},
        {"Page_03'", &Manager02::TapPage03},
        {"St02_Origami", &Manager02::GetOrigami01},
        {"St02_Set_Origami", &Manager02::UseOrigami},
        {"St02_Set_Handle", &Manager02::UseHandle},
        {"St02_Cloth", &Manager02::GetCloth},
        {"St02_String", &Manager02::TapString},
        {"St02_Input", &Manager02::TextClose},
    };
    return table;
}

std::vector<std::string> Manager02::TapTableNames() const {
    return TapTableKeys(TapTable());
}

Manager02::Row Manager02::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

Task Manager02::SceneStart() {
    co_await GameManager::SceneStart();
    // The box comes from stage 1: held from the start, silently and not selected.
    ItemGet("item_box_01", false);
    co_await StageOpening();
    TextShow("Intro", 0);
}

void Manager02::StageUpdate() {
    GameManager::StageUpdate();
}

// The base handler runs first, even when obj3d is null. An object without a row gives a null Row,
// so a tap on it ends with what the base did.
void Manager02::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

void Manager02::TapBtnAction() {
    GameManager::TapBtnAction();
}

// ticket_power_on lets the text for screen 1 through once: the first arrival sets it, and later
// ones return right after the base call.
void Manager02::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
    if (screen_num != 1 || ticket_power_on) return;
    ticket_power_on = true;
    UpscreenShow("TextUp", UpscreenMode::SoundOff);
    TextShow("Stage", 8);
}

// While DismissIntro reports true, the clear sequence does not advance. clear_flg_2 is tested
// first because clear_flg stays true once set: a press after ClearEvent starts ClearEvent2, and a
// press after that one has finished starts Interlude.
void Manager02::BackBtnAction() {
    GameManager::BackBtnAction();
    if (!DismissIntro()) {
        if (clear_flg_2)
            StartTask(Interlude(interludes, true), "Manager02.Interlude");
        else if (clear_flg)
            StartTask(ClearEvent2(), "Manager02.ClearEvent2");
    }
    if (up_screen) {
        if (OpenViewShows(up_screen->sc00_bag_open)) Sc00_Open_Bag(false, false);
        if (OpenViewShows(up_screen->sc01_can_open)) Sc01_Open_Can(false, false);
        if (OpenViewShows(up_screen->sc01_box_open)) Sc01_Open_Box(false, false);
    }
    // GetHandle sets item_box_open_limmit so that the box stays open through the next back press
    // and the notebook can be reached. The mark is cleared further down, so it spares the box for
    // one press only.
    if (OpenViewShows(st02_box_open) && !item_box_open_limmit) St02_Open_Box(false, false);
    St02_Note_Open(3, false);
    // GiveToChara leaves 1 here; moving on to 2 keeps later presses from starting the cut again.
    // The origami below works the same way.
    if (use_box_flg == 1) {
        StartTask(OpenLockBox(), "Manager02.OpenLockBox");
        use_box_flg = 2;
    }
    if (use_origami_flg == 1) {
        StartTask(CutOrigami(), "Manager02.CutOrigami");
        use_origami_flg = 2;
    }
    item_box_open_limmit = false;
    if (FollowUpDue(get_ticket_flg)) TextShow("Stage", 14);
}

void Manager02::TapBagClose() {
    TextClose();
    Sc00_Open_Bag(true, true);
}

void Manager02::TapBagOpen() {
    Sc00_Open_Bag(false, true);
}

// box_open_limmit holds how far the location box is: 0 until UseHandle, 1 while the dial is
// unanswered, 2 once OpenLockCan has run. So a tap first gives text 4 of "Stage", then text 0 of
// "Common", and from then on opens the box.
void Manager02::TapLocationBoxClose() {
    switch (box_open_limmit) {
        case 0:
            TextShow("Stage", 4);
            break;
        case 1:
            TextShow("Common", 0);
            break;
        default:
            TextClose();
            Sc01_Open_Box(true, true);
            break;
    }
}

void Manager02::TapLocationBoxOpen() {
    Sc01_Open_Box(false, true);
}

void Manager02::TapCanClose() {
    TextClose();
    Sc01_Open_Can(true, true);
}

void Manager02::TapCanOpen() {
    Sc01_Open_Can(false, true);
}

void Manager02::TapTicket() {
    KeyboardOpen(st02_keyboard_obj);
}

void Manager02::TapBoxClose() {
    TextClose();
    St02_Open_Box(true, true);
}

void Manager02::TapBoxOpen() {
    St02_Open_Box(false, true);
}

void Manager02::TapCraft01() {
    RemoveCraft(0);
}

void Manager02::TapCraft02() {
    RemoveCraft(1);
}

void Manager02::TapCraft03() {
    RemoveCraft(2);
}

void Manager02::TapNoteClose() {
    St02_Note_Open(0, true);
}

void Manager02::TapPage01() {
    St02_Note_Open(1, true);
}

void Manager02::TapPage02() {
    St02_Note_Open(2, true);
}

void Manager02::TapPage03() {
    St02_Note_Open(3, true);
}

void Manager02::TapString() {
    TextShow("Stage", 10);
}

// Element 0 is the open view and element 1 the closed one; a call shows one and hides the other.
// With fewer than two views nothing is switched, though the sound has already played.
void Manager02::St02_Open_Box(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_cloth");
    if (st02_box_open.size() < 2) return;
    Activate(st02_box_open[0], open);
    Activate(st02_box_open[1], !open);
}

// Steps the notebook through its views: 0 opens it, 1 and 2 turn to the first and second page, 3
// closes it. Steps 0 to 2 hide only what the step before showed, so they rely on being taken in
// order: 0, 1, 2 from closed leaves st02_note_open[0] and st02_page[1] shown.
void Manager02::St02_Note_Open(int open, bool sound) {
    if (sound) GameSound::PlaySE("comm_paper");
    auto show = [](const std::vector<Ref<GameObject>>& views, std::size_t i, bool shown) {
        if (i < views.size()) Activate(views[i], shown);
    };
    switch (open) {
        case 0:
            show(st02_note_open, 0, true);
            show(st02_note_open, 1, false);
            show(st02_note_open, 2, true);
            break;
        case 1:
            show(st02_note_open, 2, false);
            show(st02_note_open, 3, true);
            show(st02_page, 0, true);
            break;
        case 2:
            show(st02_note_open, 3, false);
            show(st02_page, 0, false);
            show(st02_page, 1, true);
            break;
        case 3:
            // Hides everything whatever step was reached, then shows the closed view,
            // st02_note_open[1], which the loop would hide if it ran second. BackBtnAction calls
            // this on each press, so it must also work on a closed notebook.
            for (const auto& view : st02_note_open) Activate(view, false);
            for (const auto& view : st02_page) Activate(view, false);
            show(st02_note_open, 1, true);
            break;
        default:
            break;
    }
}

// Each craft uncovers the next thing to tap: removing 2 enables 1, removing 1 enables 0, and
// removing 0 enables the handle. GetHandle carries this on by enabling the notebook.
void Manager02::RemoveCraft(int num) {
    if (num < 0 || num >= int(st02_craft.size())) return;
    GameSound::PlaySE("comm_cloth");
    Activate(st02_craft[std::size_t(num)], false);
    EnableCollider(num == 0 ? st02_handle : st02_craft[std::size_t(num - 1)], true);
}

void Manager02::GetHandle() {
    item_box_open_limmit = true;
    Activate(st02_handle, false);
    EnableCollider(st02_note, true);
    ItemGet("item_handle_01", true);
    UpscreenClose();
    UpscreenShow("item_box_02", UpscreenMode::SoundOff);
    UpscreenShow("item_handle_01", UpscreenMode::Item);
    TextShow("Item", 2);
}

// item_box_02 is spent here because the notebook is the last thing taken from it: its collider
// comes on in GetHandle, so the handle is already out.
void Manager02::GetNote() {
    Activate(st02_note, false);
    ItemUse("item_box_02");
    ItemGet("item_note_01", true);
    UpscreenClose();
    UpscreenShow("item_note_01", UpscreenMode::Item);
    TextShow("Item", 4);
    Record("St02_GetNote", "AVAILABLE");
}

void Manager02::GetOrigami01() {
    Activate(st02_origami, false);
    ItemGet("item_origami_01", true);
    UpscreenClose();
    UpscreenShow("item_origami_01", UpscreenMode::Item);
    TextShow("Item", 6);
    Record("St02_GetOrigami01", "AVAILABLE");
}

void Manager02::GetCloth() {
    Activate(st02_cloth, false);
    ItemGet("item_cloth_01", true);
    UpscreenClose();
    UpscreenShow("item_cloth_01", UpscreenMode::Item);
    TextShow("Item", 10);
    Record("St02_GetCloth01", "AVAILABLE");
}

void Manager02::GetBox() {
    ItemGet("item_box_02", true);
    UpscreenClose();
    UpscreenShow("item_box_02", UpscreenMode::Item);
    TextShow("Item", 0);
}

void Manager02::GetOrigami02() {
    ItemGet("item_origami_02", true);
    UpscreenClose();
    UpscreenShow("item_origami_02", UpscreenMode::Item);
    TextShow("Item", 8);
}

void Manager02::GetTicket() {
    get_ticket_flg = 1;
    ItemGet("item_ticket_01", true);
    UpscreenClose();
    UpscreenShow("item_ticket_01", UpscreenMode::Item);
    TextShow("Item", 12);
}

// Returns true when the selected item was taken, so that UseChara can fall back to plain talk. The
// box and the origami are spent at once, but their cuts wait for the back press that closes the
// text. The ticket has no such wait and starts ClearEvent directly.
bool Manager02::GiveToChara() {
    if (Selected("item_box_01")) {
        ItemUse("item_box_01");
        use_box_flg = 1;
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Chara", 10);
        if (ToolbarView* tool = Tool()) Activate(tool->top, false);
        Record("St02_CutBox", "USED");
    } else if (Selected("item_origami_01")) {
        ItemUse("item_origami_01");
        use_origami_flg = 1;
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Chara", 12);
        if (ToolbarView* tool = Tool()) Activate(tool->top, false);
        Record("St02_CutOrigami01", "USED");
    } else if (Selected("item_ticket_01")) {
        ItemUse("item_ticket_01");
        StartTask(ClearEvent(), "Manager02.ClearEvent");
    } else {
        return false;
    }
    return true;
}

void Manager02::UseChara() {
    if (GiveToChara()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

void Manager02::UseCharaSub() {
    GiveToChara();
}

void Manager02::UseCloth() {
    if (Selected("item_cloth_01")) {
        ItemUse("item_cloth_01");
        StartTask(CleanDirt(), "Manager02.CleanDirt");
        Record("St02_UseCloth01", "USED");
    } else {
        // The dirt has no close-up of its own; the backdrop gives its text the back button.
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Common", 8);
    }
}

// Turning off the slot's collider ends further taps on it, so UseOrigami and UseHandle need no
// branch for a slot already filled.
void Manager02::SetInPlace(const std::vector<Ref<GameObject>>& place) {
    if (place.size() < 2) return;
    Activate(place[0], true);
    EnableSprite(place[1], true);
    EnableCollider(place[1], false);
}

void Manager02::UseOrigami() {
    if (Selected("item_origami_02")) {
        GameSound::PlaySE("comm_paper");
        ItemUse("item_origami_02");
        SetInPlace(st02_set_origami);
        TextShow("Stage", 2);
        Record("St02_UseOrigami02", "USED");
    } else {
        TextShow("Stage", 0);
    }
}

void Manager02::UseHandle() {
    if (Selected("item_handle_01")) {
        GameSound::PlaySE("comm_put_01");
        ItemUse("item_handle_01");
        Activate(st02_input_obj, true);
        SetInPlace(st02_set_handle);
        box_open_limmit = 1;
        TextShow("Stage", 2);
    } else {
        TextShow("Stage", 4);
    }
}

void Manager02::InputAction(int num) {
    ToggleAction(st02_input, invoke_check, num);
}

void Manager02::InputClear() {
    ToggleAnswered(true);
    StartTask(OpenLockCan(), "Manager02.OpenLockCan");
}

void Manager02::InputFaild() {
    ToggleAnswered(false);
}

void Manager02::KeyboardClear() {
    StartTask(BuyTicket(), "Manager02.BuyTicket");
}

void Manager02::KeyboardFaild() {
    KeyboardClose(st02_keyboard_obj);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 12);
}

void Manager02::ClearTest() {
    StartTask(StageClear(), "GameManager.StageClear");
}

// Shows the uncut box for half a second, then gives the string's tween two seconds. Event mode
// spans the whole 2.5 seconds and is dropped before GetBox opens its own close-up. CutOrigami
// keeps the same timing.
Task Manager02::OpenLockBox() {
    UpscreenShow("item_box_01", UpscreenMode::SoundOff);
    EventMode(true);
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("st02_scissors");
    PlayTween(st02_string, true);
    co_await WaitSeconds(2);
    EventMode(false);
    GetBox();
}

Task Manager02::CutOrigami() {
    UpscreenShow("item_origami_01", UpscreenMode::SoundOff);
    EventMode(true);
    co_await WaitSeconds(0.5);
    GameSound::PlaySE("st02_scissors");
    PlayTween(st02_up_origami, true);
    co_await WaitSeconds(2);
    EventMode(false);
    GetOrigami02();
}

Task Manager02::CleanDirt() {
    GameSound::PlaySE("comm_wipe");
    EventMode(true);
    for (const auto& layer : st02_dirt) PlayTween(layer, true);
    co_await WaitSeconds(2);
    EventMode(false);
    // The dirt has no close-up of its own; the backdrop gives its text the back button.
    UpscreenShow("TextUp", UpscreenMode::SoundOff);
    TextShow("Stage", 6);
    if (st02_dirt.size() > 1)
        if (TweenAlpha* layer = st02_dirt[1].Get()) EnableCollider(Ref<GameObject>(layer->Owner()), false);
}

// Setting box_open_limmit to 2 is what lets TapLocationBoxClose open the box. The dial object,
// which UseHandle turned on, goes off again here.
Task Manager02::OpenLockCan() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("Sc01_Box", UpscreenMode::Upscreen);
    TextShow("Common", 2);
    box_open_limmit = 2;
    Activate(st02_input_obj, false);
}

// The keyboard goes and the machine loses its collider before the wait, so no second purchase can
// be started from it while the sound plays.
Task Manager02::BuyTicket() {
    GameSound::PlaySE("comm_ticket_01");
    Activate(st02_keyboard_obj, false);
    EnableCollider(sc01_ticket, false);
    co_await WaitSeconds(1.5);
    EventMode(false);
    GetTicket();
}

// clear_flg is set last, so a back press during the fade does not start ClearEvent2 early.
// ClearEvent2 sets clear_flg_2 last for the same reason.
Task Manager02::ClearEvent() {
    co_await ClearFade("ed1");
    TextShow("Clear", 0);
    Record("St02_UseTicket", "OPEN");
    clear_flg = true;
}

Task Manager02::ClearEvent2() {
    co_await ClearPause();
    TextShow("Clear", 4);
    clear_flg_2 = true;
}

}  // namespace vn
