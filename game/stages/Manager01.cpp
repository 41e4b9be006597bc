/*
 * Runs the first stage's puzzles. A tap reaches Gimmic, which finds the object's name in the tap
 * table and calls the handler for it; handlers collect or spend items, swap open and closed views
 * and start timed events as tasks. Flags carry progress between them: talk_flg for the first talk,
 * get_paper and pazzle_flug for the torn paper, clear_flg and clear_flg_2 for the ending.
 * BackBtnAction reads the ending flags and closes open views.
 */
#include "game/stages/Manager01.h"

#include <map>

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ItemManager.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "game/stages/gestures/DragMoveObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Sprite.h"

namespace vn {

// Built once, on the first call, and shared afterwards. St01_Paper_03 leads to UseBroom and not to
// GetPaper03, because the third paper has to be swept out with the broom; the two input objects
// only close the text.
const std::map<std::string, Manager01::Row>& Manager01::TapTable() {
    static const std::map<std::string, Row> table = {
        {"Sc00_Chara", &Manager01::TapChara},
        {"Sc00_Bag", &Manager01::TapBag},
        {"Sc00_Bag_Close", &Manager01::TapBagClose},
        {"Sc00_Bag_Open", &Manager01::TapBagOpen},
        {"Sc00_Dirt", &Manager01::TapDirt},
        {"Sc01_Can_Close", &Manager01::TapCanClose},
        {"Sc01_Can_Open", &Manager01::TapCanOpen},
        {"Sc01_Box_Close", &Manager01::TapLocationBoxClose},
        {"Sc01_Box_Open", &Manager01::TapLocationBoxOpen},
        {"Sc01_Ticket", &Manager01::TapTicket},
        {"St01_Key", &Manager01::GetKey},
        {"St01_Broom", &Manager01::GetBroom},
        {"St01_Box", &Manager01::GetBox},
        {"St01_Toolbox", &Manager01::GetToolbox},
        {"St01_Case", &Manager01::GetCase},
        {"St01_Paper_01", &Manager01::GetPaper01},
        {"St01_Paper_02", &Manager01::GetPaper02},
        {"St01_Paper_03", &Manager01::UseBroom},
        {"St01_Lock", &Manager01::TapLock},
        {"St01_Box_Close", &Manager01::TapBoxClose},
        {"St01_Box_Open", &Manager01::TapBoxOpen},
        {"St01_Tool_Close", &Manager01::TapToolClose},
        {"St01_Tool_Open", &Manager01::TapToolOpen},
        {"St01_String", &Manager01::TapString},
        {"St01_Input_01", &Manager01::TextClose},
        {"St01_Input_02", &Manager01::TextClose},
    };
    return table;
}

std::vector<std::string> Manager01::TapTableNames() const {
    return TapTableKeys(TapTable());
}

Manager01::Row Manager01::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

Task Manager01::SceneStart() {
    co_await GameManager::SceneStart();
    co_await StageOpening();
    TextShow("Intro", 0);
}

void Manager01::StageUpdate() {
    GameManager::StageUpdate();
}

void Manager01::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    // A null row means there is no handler to call, so such objects get the base class's handling
    // alone.
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

void Manager01::TapBtnAction() {
    GameManager::TapBtnAction();
}

void Manager01::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

void Manager01::BackBtnAction() {
    GameManager::BackBtnAction();
    if (!DismissIntro()) {
        // clear_flg is still set when clear_flg_2 is, so the later flag is tested first.
        // ClearEvent sets clear_flg, the next press runs ClearEvent2, which sets clear_flg_2, and
        // the press after that runs StageClear. In the other order ClearEvent2 would repeat and
        // the stage would not end.
        if (clear_flg_2)
            StartTask(StageClear(), "GameManager.StageClear");
        else if (clear_flg)
            StartTask(ClearEvent2(), "Manager01.ClearEvent2");
    }
    // Leaving by the back button closes whatever view is open, without the sound that a tap on the
    // view makes.
    if (up_screen) {
        if (OpenViewShows(up_screen->sc00_bag_open)) Sc00_Open_Bag(false, false);
        if (OpenViewShows(up_screen->sc01_can_open)) Sc01_Open_Can(false, false);
        if (OpenViewShows(up_screen->sc01_box_open)) Sc01_Open_Box(false, false);
    }
    if (OpenViewShows(st01_box_open)) St01_Open_Box(false, false);
    if (OpenViewShows(st01_tool_open)) St01_Open_Tool(false, false);
    if (FollowUpDue(get_case_flg)) TextShow("Stage", 10);
}

void Manager01::TapChara() {
    // The first talk comes before anything else, so even with the case selected the first tap only
    // shows text, unless TapBag has set talk_flg already. After that, the selected case is spent
    // and starts the ending.
    if (talk_flg == 0) {
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Chara", 0);
        talk_flg = 1;
    } else if (Selected("item_case_01")) {
        ItemUse("item_case_01");
        StartTask(ClearEvent(), "Manager01.ClearEvent");
    } else {
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Chara", 8);
    }
}

void Manager01::TapBag() {
    // Shares talk_flg with TapChara: checking the bag counts as the first talk, and once either
    // has happened this tap does nothing.
    if (talk_flg != 0) return;
    Record("St01_CheckBag", "OPEN");
    TextShow("Chara", 4);
    talk_flg = 1;
}

void Manager01::TapBagClose() {
    TextClose();
    Sc00_Open_Bag(true, true);
}

void Manager01::TapBagOpen() {
    Sc00_Open_Bag(false, true);
}

void Manager01::TapDirt() {
    // The dirt has no close-up of its own; the backdrop gives its text the back button.
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Common", 8);
}

void Manager01::TapCanClose() {
    // The can stays shut until OpenLockCan sets clear_input_01.
    if (!clear_input_01) return;
    TextClose();
    Sc01_Open_Can(true, true);
}

void Manager01::TapCanOpen() {
    Sc01_Open_Can(false, true);
}

void Manager01::TapLocationBoxClose() {
    TextClose();
    TextShow("Stage", 6);
}

void Manager01::TapLocationBoxOpen() {
    Sc01_Open_Box(false, true);
}

void Manager01::TapTicket() {
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Common", 6);
}

void Manager01::TapBoxClose() {
    TextClose();
    St01_Open_Box(true, true);
}

void Manager01::TapBoxOpen() {
    St01_Open_Box(false, true);
}

void Manager01::TapToolClose() {
    TextClose();
    St01_Open_Tool(true, true);
}

void Manager01::TapToolOpen() {
    St01_Open_Tool(false, true);
}

void Manager01::TapString() {
    TextShow("Stage", 8);
}

void Manager01::TapLock() {
    UseKey();
}

void Manager01::GetPaper(const std::vector<Ref<GameObject>>& views, std::vector<int> pieces,
                         const std::string& record, const std::string& reopen,
                         const std::string& own_close_up) {
    // Counts papers, not pieces. The three papers bring four pieces, {0, 1}, {2} and {3}, and may
    // be found in any order; the call that raises the count to 3 takes the branch for the complete
    // set.
    ++get_paper;
    for (const auto& view : views) Activate(view, false);
    for (int k : pieces)
        if (k < int(st01_get_paper.size())) Activate(st01_get_paper[std::size_t(k)], true);
    Record(record, "AVAILABLE");
    // The papers share one inventory item, added with the first paper and kept for the others.
    if (!item || !item->ItemHaving("item_paper_01")) ItemGet("item_paper_01", true);
    UpscreenClose();
    if (get_paper == 3) {
        // Colliders go on only now that all the papers are found, just before the close-up for the
        // paper puzzle is shown.
        for (const auto& piece : st01_get_paper) EnableCollider(piece, true);
        UpscreenShow("item_paper_01", UpscreenMode::Upscreen);
        TextShow("Stage", 4);
        return;
    }
    // UpscreenClose also removed the view the paper was lying in, so that view is shown again,
    // with the sound-off mode, before the paper's own close-up. GetPaper03 passes an empty name
    // and skips this.
    if (!reopen.empty()) UpscreenShow(reopen, UpscreenMode::SoundOff);
    UpscreenShow(own_close_up, UpscreenMode::Item);
    TextShow("Item", 0);
}

void Manager01::GetPaper01() {
    GetPaper(st01_paper_01, {0, 1}, "St01_GetPaper01", "Sc00_Tile", "St01_GetPaper_01");
}

void Manager01::GetPaper02() {
    GetPaper(st01_paper_02, {2}, "St01_GetPaper02", "Sc01_Chair", "St01_GetPaper_02");
}

// Reached through UseBroom, which spends the broom first.
void Manager01::GetPaper03() {
    GetPaper({st01_paper_03}, {3}, "St01_GetPaper03", "", "St01_GetPaper_03");
}

void Manager01::GetBox() {
    for (const auto& view : st01_box) Activate(view, false);
    ItemGet("item_box_01", true);
    UpscreenClose();
    UpscreenShow("Sc01_Chair", UpscreenMode::SoundOff);
    UpscreenShow("item_box_01", UpscreenMode::Item);
    TextShow("Item", 2);
    Record("St01_GetBox", "AVAILABLE");
}

void Manager01::GetBroom() {
    Activate(st01_broom, false);
    ItemGet("item_broom_01", true);
    UpscreenClose();
    UpscreenShow("item_broom_01", UpscreenMode::Item);
    TextShow("Item", 4);
    Record("St01_GetBroom", "AVAILABLE");
}

// Called by ClearPaperPazzle once item_paper_01 is spent, so the whole sheet takes the place of
// the pieces.
void Manager01::GetFullPaper() {
    ItemGet("item_paper_02", true);
    UpscreenClose();
    UpscreenShow("item_paper_02", UpscreenMode::Item);
    TextShow("Item", 6);
}

void Manager01::GetKey() {
    Activate(st01_key, false);
    ItemGet("item_key_01", true);
    UpscreenClose();
    UpscreenShow("item_key_01", UpscreenMode::Item);
    TextShow("Item", 8);
    Record("St01_GetKey", "AVAILABLE");
}

void Manager01::GetToolbox() {
    Activate(st01_toolbox, false);
    ItemGet("item_toolbox_01", true);
    UpscreenClose();
    UpscreenShow("item_toolbox_01", UpscreenMode::Item);
    TextShow("Item", 10);
    Record("St01_GetToolbox", "AVAILABLE");
}

void Manager01::GetCase() {
    // BackBtnAction hands this flag to FollowUpDue to decide when the follow-up text is shown.
    get_case_flg = 1;
    Activate(st01_case, false);
    ItemGet("item_case_01", true);
    UpscreenClose();
    UpscreenShow("item_case_01", UpscreenMode::Item);
    TextShow("Item", 12);
    Record("St01_GetVarnelo01", "AVAILABLE");
}

void Manager01::UseKey() {
    if (Selected("item_key_01")) {
        ItemUse("item_key_01");
        StartTask(OpenLockBag(), "Manager01.OpenLockBag");
    } else {
        TextShow("Common", 0);
    }
}

void Manager01::UseBroom() {
    if (Selected("item_broom_01")) {
        ItemUse("item_broom_01");
        GetPaper03();
    } else {
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Stage", 0);
    }
}

void Manager01::UseCase() {
    TapChara();
}

// Gives the case without TapChara's talk_flg check, so it can start the ending before any talk;
// without the case selected it does nothing.
void Manager01::UseCaseSub() {
    if (!Selected("item_case_01")) return;
    ItemUse("item_case_01");
    StartTask(ClearEvent(), "Manager01.ClearEvent");
}

void Manager01::St01_Open_Box(bool open, bool sound) {
    if (sound) GameSound::PlaySE("st01_box_open");
    // Index 0 is the open view and index 1 the closed one, set to opposite states so that just one
    // shows. With fewer than two entries the sound still plays but no view changes.
    if (st01_box_open.size() < 2) return;
    Activate(st01_box_open[0], open);
    Activate(st01_box_open[1], !open);
}

void Manager01::St01_Open_Tool(bool open, bool sound) {
    if (sound) GameSound::PlaySE("comm_open_02");
    if (st01_tool_open.size() < 2) return;
    Activate(st01_tool_open[0], open);
    Activate(st01_tool_open[1], !open);
}

void Manager01::InputAction01(int num) {
    StartTask(BtnInput01(num), "Manager01.BtnInput01");
}

Task Manager01::BtnInput01(int num) {
    // Passes on PressKey's own task instead of awaiting it, so this function is no coroutine
    // itself.
    return PressKey(st01_input_btn_01, st01_input_01, num, KeyLook::Pressed, "comm_input_02");
}

void Manager01::InputClear01() {
    StartTask(OpenLockCan(), "Manager01.OpenLockCan");
}

void Manager01::InputFaild01() {
    TextShow("Common", 4);
}

Task Manager01::OpenLockCan() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("Sc01_Can", UpscreenMode::Upscreen);
    TextShow("Common", 2);
    // Set only after the pause, so a tap on the can during the unlocking still does nothing.
    clear_input_01 = true;
    Activate(st01_input_obj_01, false);
}

void Manager01::InputAction02(int num) {
    ToggleAction(st01_input_02, invoke_check_02, num);
}

void Manager01::InputClear02() {
    ToggleAnswered(true);
    StartTask(OpenLockTool(), "Manager01.OpenLockTool");
}

void Manager01::InputFaild02() {
    ToggleAnswered(false);
}

Task Manager01::OpenLockTool() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("item_toolbox_01", UpscreenMode::Upscreen);
    TextShow("Common", 2);
    Activate(st01_input_obj_02, false);
    // Entry 1 is the closed toolbox view, which needs its collider to take the tap that opens it.
    if (st01_tool_open.size() > 1) EnableCollider(st01_tool_open[1], true);
}

Task Manager01::OpenLockBag() {
    GameSound::PlaySE("comm_unlock_02");
    EventMode(true);
    Ref<GameObject> lock;
    if (TweenAlpha* fade = st01_lock.Get()) {
        // The object is kept in a Ref because it is switched off only after the two-second wait,
        // once the fade has had time to play. Without a tween the Ref stays empty and the rest
        // still runs.
        lock = Ref<GameObject>(fade->Owner());
        fade->PlayForward();
    }
    co_await WaitSeconds(2);
    EventMode(false);
    TextShow("Stage", 2);
    Activate(lock, false);
    if (up_screen && up_screen->sc00_bag_open.size() > 1) EnableCollider(up_screen->sc00_bag_open[1], true);
}

void Manager01::SetPaperPazzleFlug(int num) {
    // The range is tested while num is still signed; cast to size_t, a negative place would become
    // a huge index.
    if (num < 0 || num >= int(pazzle_flug.size())) {
        Log::Warn("Manager01: no paper place " + std::to_string(num));
        return;
    }
    pazzle_flug[std::size_t(num)] = true;
    CheckPaperPazzle();
}

void Manager01::RemovePaperPazzleFlug(int num) {
    if (num < 0 || num >= int(pazzle_flug.size())) {
        Log::Warn("Manager01: no paper place " + std::to_string(num));
        return;
    }
    // Taking a piece away cannot complete the puzzle, so there is no check here as there is after
    // placing one.
    pazzle_flug[std::size_t(num)] = false;
}

void Manager01::CheckPaperPazzle() {
    int placed = 0;
    for (bool flag : pazzle_flug) placed += flag ? 1 : 0;
    // Three placed pieces return here; the fourth goes on to the solution.
    if (placed != 4) return;
    // The drag components are flagged as paused before the closing task starts, because that task
    // waits before it spends the pieces.
    for (const auto& piece : st01_get_paper)
        if (GameObject* o = piece.Get())
            if (auto* drag = o->GetComponent<DragMoveObject>()) drag->pause_flg = true;
    StartTask(ClearPaperPazzle(), "Manager01.ClearPaperPazzle");
}

Task Manager01::ClearPaperPazzle() {
    GameSound::PlaySE("comm_action");
    co_await EventPause(1);
    // The pieces leave the inventory before GetFullPaper adds item_paper_02.
    ItemUse("item_paper_01");
    GetFullPaper();
}

Task Manager01::ClearEvent() {
    co_await ClearFade("");
    TextShow("Clear", 0);
    // Set after the fade and the text, so a back press during the fade does not start ClearEvent2.
    clear_flg = true;
    Record("St01_UseVarnelo01", "USED");
}

Task Manager01::ClearEvent2() {
    ads_limiter = true;
    co_await PreStageClear();
    HoldBars(false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Clear", 4);
    // Set last, once the final text is up, so that the back press which follows it goes to
    // StageClear.
    clear_flg_2 = true;
}

}  // namespace vn
