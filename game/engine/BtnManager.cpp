/*
 * Turns every button press into a lookup in one table that says which sound, limiter, group and
 * action belong to it. The Btn methods fetch their row by name and pass it to Press, which checks
 * the group, plays the sound, checks the limiter, runs the action and then holds the limiter for a
 * short time. Limiters are plain flags that other code may also set for longer, so a second flag
 * marks the short holds made here. CanAct uses that difference to tell whether a button is really
 * out of use.
 */
#include "game/engine/BtnManager.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "game/engine/GameManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/UIManager.h"
#include "platform/core/Log.h"

namespace vn {

// Always sounds even when the limiter then stops the press, AfterCheck only when the press goes
// through, and FirstPress only while clear_limiter is unset.
enum class BtnSound { Always, AfterCheck, FirstPress, None };
// Items has a flag of its own but also obeys the top limiter, and a press on it holds the top one.
enum class BtnLimiter { Top, Items, Bottom, System };
// Who may be stopped from taking taps: the top bar, the move buttons and the talk's action buttons
// by a scripted event and the clear sequence; the panels by the clear sequence; the clear panel never.
enum class BtnGroup { Top, Move, Talk, Panel, ClearPanel };

// One button's behaviour as data. The handler is both the lookup key and the name used in the log,
// and act is a plain function pointer, so its lambdas cannot capture anything and get all they
// need as arguments.
struct BtnRow {
    const char* handler;
    const char* sound;  // "" for none
    BtnSound when;
    BtnLimiter limiter;
    BtnGroup group;
    void (*act)(GameManager&, GameObject*);
    bool music_out = false;  // the music fades out over 0.5 s first
    bool restart = false;    // a playing sound of the same name is stopped first
    bool keep = false;       // the limiter stays set after the press (someone else lets go)
};

namespace {

// The box number is written into the box object's name ("ItemBox2"); -1 when it has no digits.
int DigitsOf(const std::string& name) {
    // All digits in the name are joined, so "ItemBox2" gives 2 and "Box1_2" would give 12.
    std::string digits;
    for (char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    // Nine digits fit a 32-bit int; ten might not, and std::stoi would then throw.
    if (digits.empty() || digits.size() > 9) return -1;
    return std::stoi(digits);
}

// The task is started on the GameManager, not on the button manager.
void LeaveFor(GameManager& g, const char* scene, float fade_seconds) {
    g.StartTask(g.SceneMove(scene, g.FadeTask(fade_seconds)), "GameEngine.SceneMove");
}

void HintMenuDo(GameManager& g, void (UI_Hint::*what)()) {
    // Does nothing when the scene has no hint panel.
    if (UI_Hint* hint = g.ui->hint.Get()) (hint->*what)();
}

const std::vector<BtnRow>& BtnRows() {
    using S = BtnSound;
    using L = BtnLimiter;
    using G = BtnGroup;
    // The trailing flags are positional: music_out, restart, keep. A lone true therefore fades the
    // music, and "false, true" restarts the sound. FindRow keeps pointers to these rows, so the
    // vector must not change once built.
    static const std::vector<BtnRow> rows = {
        {"BtnMoveLeft", "btn_move", S::Always, L::Bottom, G::Move,
         [](GameManager& g, GameObject*) { g.LocationMove("left"); }, false, true},
        {"BtnMoveRight", "btn_move", S::Always, L::Bottom, G::Move,
         [](GameManager& g, GameObject*) { g.LocationMove("right"); }, false, true},
        {"BtnMoveCenter", "btn_move", S::Always, L::Bottom, G::Move,
         [](GameManager& g, GameObject*) { g.LocationMove("center"); }, false, true},
        {"BtnTap", "btn_tap", S::Always, L::Bottom, G::Talk,
         [](GameManager& g, GameObject*) {
             g.TextChange();
             g.TapBtnAction();
         }},
        {"BtnBack", "btn_close", S::Always, L::Bottom, G::Talk,
         [](GameManager& g, GameObject*) {
             g.UpscreenBack();
             g.BackBtnAction();
         }},
        {"BtnClose", "btn_close", S::Always, L::Bottom, G::Talk,
         [](GameManager& g, GameObject*) { g.BackBtnAction(); }},
        // The system limiter stays set until the joint panel is up (ShowJoint lets go).
        {"BtnClear", "btn_clear", S::FirstPress, L::System, G::ClearPanel,
         [](GameManager& g, GameObject*) {
             // Stage 8 has no joint panel step here: it goes straight to the Result scene with a
             // two-second fade.
             if (GameEngine::stage_num() == 8)
                 LeaveFor(g, "Result", 2);
             else
                 g.StartTask(g.ShowJoint(), "GameEngine.ShowJoint");
         },
         false, false, true},
        {"BtnItemSelect", "", S::None, L::Items, G::Top,
         [](GameManager& g, GameObject* box) { g.ItemSelect(box ? DigitsOf(box->Name()) : -1); }},
        {"BtnMenuShow", "btn_menu", S::AfterCheck, L::Top, G::Top,
         [](GameManager& g, GameObject*) { g.MenuShow(); }},
        {"BtnMenuClose", "btn_cancel", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.MenuClose(); }},
        {"BtnTitle", "btn_title", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { LeaveFor(g, "Title", 1); }, true},
        {"BtnSelect", "btn_title", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { LeaveFor(g, "Select", 1); }, true},
        {"BtnNext", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { LeaveFor(g, "Next", 2); }, true},
        {"BtnRetry", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { LeaveFor(g, "Retry", 2); }, true},
        {"BtnContinueYes", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.SelectContinue("yes"); }},
        {"BtnContinueNo", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.SelectContinue("no"); }},
        {"BtnHintMenuShow", "btn_hint", S::AfterCheck, L::Top, G::Top,
         [](GameManager& g, GameObject*) { g.HintMenuShow(); }},
        {"BtnHintMenuClose", "btn_cancel", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.HintMenuClose(); }},
        {"BtnHint", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.HintTabChange(0); }},
        {"BtnHint2", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.HintTabChange(1); }},
        {"BtnAnswer", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.HintTabChange(2); }},
        {"BtnHintYes", "", S::None, L::System, G::Panel,
         [](GameManager& g, GameObject*) { HintMenuDo(g, &UI_Hint::HintAds); }},
        {"BtnHintNo", "", S::None, L::System, G::Panel,
         [](GameManager& g, GameObject*) { HintMenuDo(g, &UI_Hint::HintAdsCansel); }},
        {"BtnBackLogShow", "btn_tap", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.BackLogShow(); }},
        {"BtnBackLogClose", "btn_close", S::Always, L::System, G::Panel,
         [](GameManager& g, GameObject*) { g.BackLogClose(); }},
    };
    return rows;
}

const BtnRow* FindRow(const std::string& handler) {
    static const std::map<std::string, const BtnRow*> by_name = [] {
        std::map<std::string, const BtnRow*> m;
        // emplace keeps the first of two rows with the same handler, so a duplicate further down
        // would never be reached.
        for (const BtnRow& row : BtnRows()) m.emplace(row.handler, &row);
        return m;
    }();
    const auto it = by_name.find(handler);
    return it != by_name.end() ? it->second : nullptr;
}

// For names written in the code below, where a missing row is a programming mistake. It stops the
// program, so callers get a reference and need no null check.
const BtnRow& RowNamed(const char* handler) {
    const BtnRow* row = FindRow(handler);
    if (!row) {
        Log::Error(std::string("BtnManager: no row for ") + handler);
        std::abort();
    }
    return *row;
}

}  // namespace

// The references point at members of this component, so they stay usable across the wait as long
// as the component lives.
Task BtnManager::Hold(bool& limiter, bool& brief, float seconds) {
    // A limiter that is already on belongs to someone else's longer hold. Leaving brief false then
    // keeps HeldLong reporting it.
    if (!limiter) brief = true;
    limiter = true;
    co_await WaitSeconds(seconds);
    brief = false;
    // A scene move holds every limiter until its scene ends; a press just before it must not undo that.
    if (!all_held_) limiter = false;
}

Task BtnManager::TopButtonLimiter(float seconds) {
    co_await Hold(top_limiter, top_brief_, seconds);
}

Task BtnManager::BottomButtonLimiter(float seconds) {
    co_await Hold(bottom_limiter, bottom_brief_, seconds);
}

Task BtnManager::SystemButtonLimiter(float seconds) {
    co_await Hold(system_limiter, system_brief_, seconds);
}

// Sets or frees all four limiters together. Dropping the brief marks makes a hold count as long at
// once, even if a short one was running, and all_held_ stops that short one from freeing its
// limiter when its wait ends. clear_limiter is left alone.
void BtnManager::AllBtnLimiter(bool state) {
    all_held_ = state;
    top_limiter = bottom_limiter = system_limiter = item_limiter = state;
    top_brief_ = bottom_brief_ = system_brief_ = false;
}

// Tells whether a press must be dropped now, whatever the reason or length of the hold.
bool BtnManager::Blocked(const BtnRow& row) const {
    switch (row.limiter) {
        case BtnLimiter::Top:
            return top_limiter;
        case BtnLimiter::Items:
            return top_limiter || item_limiter;
        case BtnLimiter::Bottom:
            return bottom_limiter;
        case BtnLimiter::System:
            return system_limiter;
    }
    return false;
}

// Like Blocked, but leaves out the short hold after a press. Just after BtnMenuShow, top_limiter
// and top_brief_ are both true, so Blocked says yes and this says no. item_limiter has no brief
// mark and always counts as long.
bool BtnManager::HeldLong(const BtnRow& row) const {
    switch (row.limiter) {
        case BtnLimiter::Top:
            return top_limiter && !top_brief_;
        case BtnLimiter::Items:
            return (top_limiter && !top_brief_) || item_limiter;
        case BtnLimiter::Bottom:
            return bottom_limiter && !bottom_brief_;
        case BtnLimiter::System:
            return system_limiter && !system_brief_;
    }
    return false;
}

// Top and Move check both the held bars and the clear sequence, Talk checks only the bars, and
// Panel only the clear sequence. The game reference must be set before this is called.
bool BtnManager::GroupTakesTaps(const BtnRow& row) const {
    const GameManager* g = game.Get();
    switch (row.group) {
        case BtnGroup::Top:
        case BtnGroup::Move:
            return !g->BarsHeld() && !g->InClearSequence();
        case BtnGroup::Talk:
            return !g->BarsHeld();
        case BtnGroup::Panel:
            return !g->InClearSequence();
        case BtnGroup::ClearPanel:
            return true;
    }
    return true;
}

// Gives no value for a handler without a row, so a caller can tell "unknown" from "not now". Short
// holds are ignored, so the answer does not flip after each press; Press may still refuse a tap
// for that reason or because of the swap guard.
std::optional<bool> BtnManager::CanAct(const std::string& handler) const {
    const BtnRow* row = FindRow(handler);
    if (!row) return std::nullopt;
    return GroupTakesTaps(*row) && !HeldLong(*row);
}

// Lists the pairs in table order and leaves out silent rows. A sound shared by several buttons,
// such as btn_tap, appears once for each.
std::vector<std::pair<std::string, std::string>> BtnManager::Sounds() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const BtnRow& row : BtnRows())
        if (row.when != BtnSound::None && *row.sound) out.emplace_back(row.handler, row.sound);
    return out;
}

void BtnManager::Press(const BtnRow& row, GameObject* arg) {
    GameManager* g = game.Get();
    if (!GroupTakesTaps(row)) {
        Log::Info(std::string(row.handler) + ": not now; ignored");
        return;
    }
    // Back and the arrows share one spot: the second tap of a quick double tap on back would move.
    if (row.group == BtnGroup::Move) {
        // Without a toolbar there is no swap to guard against, and the press goes on.
        const ToolbarView* tool = g->ui->tool.Get();
        if (tool && tool->GroupsSwappedWithin(kSwapGuardSeconds)) {
            Log::Info(std::string(row.handler) + ": the button has only just come; ignored");
            return;
        }
    }
    if (row.music_out) GameSound::StopFadeBGM(0.5);
    if (row.when == BtnSound::Always) {
        if (row.restart) GameSound::StopSE(row.sound);
        GameSound::PlaySE(row.sound);
    } else if (row.when == BtnSound::FirstPress && !clear_limiter) {
        // clear_limiter only silences repeats; whether the press acts is decided by Blocked below.
        GameSound::PlaySE(row.sound);
        clear_limiter = true;
    }
    if (Blocked(row)) return;
    if (row.when == BtnSound::AfterCheck) GameSound::PlaySE(row.sound);
    if (row.keep) {
        // Set before act runs, so a release made inside act is not overwritten. No timed hold
        // follows, because its end would free the limiter too early. System is the only limiter a
        // keep row uses.
        if (row.limiter == BtnLimiter::System) system_limiter = true;
        row.act(*g, arg);
        return;
    }
    // Runs before the short hold starts. If the action turns the limiter on itself, Hold finds it
    // set and does not mark it as brief.
    row.act(*g, arg);
    switch (row.limiter) {
        case BtnLimiter::Top:
        // An item press holds the top limiter, so the menu and hint buttons pause with the item
        // boxes. item_limiter is not changed here.
        case BtnLimiter::Items:
            StartTask(TopButtonLimiter(kLimiterSeconds), "BtnManager.TopButtonLimiter");
            break;
        case BtnLimiter::Bottom:
            StartTask(BottomButtonLimiter(kLimiterSeconds), "BtnManager.BottomButtonLimiter");
            break;
        case BtnLimiter::System:
            StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
            break;
    }
}

// The name given to RowNamed must match a handler in the table exactly, or the program aborts on
// the first press. A new button needs both a row and a method like these.
void BtnManager::BtnMoveLeft() {
    Press(RowNamed("BtnMoveLeft"));
}
void BtnManager::BtnMoveRight() {
    Press(RowNamed("BtnMoveRight"));
}
void BtnManager::BtnMoveCenter() {
    Press(RowNamed("BtnMoveCenter"));
}
void BtnManager::BtnTap() {
    Press(RowNamed("BtnTap"));
}
void BtnManager::BtnBack() {
    Press(RowNamed("BtnBack"));
}
void BtnManager::BtnClose() {
    Press(RowNamed("BtnClose"));
}
void BtnManager::BtnClear() {
    Press(RowNamed("BtnClear"));
}
// The only press that passes an object on: the box's name supplies the item number, and a null box
// selects -1.
void BtnManager::BtnItemSelect(GameObject* box) {
    Press(RowNamed("BtnItemSelect"), box);
}
// Showing holds the top limiter while closing checks the system one, so this press's own hold does
// not delay the close button.
void BtnManager::BtnMenuShow() {
    Press(RowNamed("BtnMenuShow"));
}
void BtnManager::BtnMenuClose() {
    Press(RowNamed("BtnMenuClose"));
}
// Title and Select leave with a one-second fade, Next and Retry with two seconds. All four fade
// the music out first.
void BtnManager::BtnTitle() {
    Press(RowNamed("BtnTitle"));
}
void BtnManager::BtnSelect() {
    Press(RowNamed("BtnSelect"));
}
void BtnManager::BtnNext() {
    Press(RowNamed("BtnNext"));
}
void BtnManager::BtnRetry() {
    Press(RowNamed("BtnRetry"));
}
// Yes and no end in the same SelectContinue call and differ only in the text passed.
void BtnManager::BtnContinueYes() {
    Press(RowNamed("BtnContinueYes"));
}
void BtnManager::BtnContinueNo() {
    Press(RowNamed("BtnContinueNo"));
}
void BtnManager::BtnHintMenuShow() {
    Press(RowNamed("BtnHintMenuShow"));
}
void BtnManager::BtnHintMenuClose() {
    Press(RowNamed("BtnHintMenuClose"));
}
// The two hint buttons and the answer button choose tabs 0, 1 and 2 of the same panel.
void BtnManager::BtnHint() {
    Press(RowNamed("BtnHint"));
}
void BtnManager::BtnHint2() {
    Press(RowNamed("BtnHint2"));
}
void BtnManager::BtnAnswer() {
    Press(RowNamed("BtnAnswer"));
}
// These two rows have no sound of their own and call the hint panel directly instead of going
// through a GameManager method.
void BtnManager::BtnHintYes() {
    Press(RowNamed("BtnHintYes"));
}
void BtnManager::BtnHintNo() {
    Press(RowNamed("BtnHintNo"));
}
// Showing and closing the log share the system limiter, so a close tapped within the short hold
// after opening is dropped, though its sound still plays.
void BtnManager::BtnBackLogShow() {
    Press(RowNamed("BtnBackLogShow"));
}
void BtnManager::BtnBackLogClose() {
    Press(RowNamed("BtnBackLogClose"));
}

}  // namespace vn
