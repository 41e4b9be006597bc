/*
 * Runs the stage select scene. SceneStart sets up the buttons, clear marks and shut tickets from
 * the settings store before the cover fades out, so the player never sees a half-built state. A
 * tap on a stage or the home button goes through Leave, which starts one scene change and closes
 * the scene to further taps. A tap on a shut ticket shows a note instead, and the scene stays.
 */
#include "game/engine/SelectManager.h"

#include "game/app/SceneData.h"
#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/UIManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

namespace {

constexpr std::string_view kButtonPrefix = "BtnSelect_";
constexpr float kNoteFadeSeconds = 0.4f;

// An empty reference stands for an index outside the list, so a scene may list fewer than kStages
// entries.
Ref<GameObject> At(const std::vector<Ref<GameObject>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[index] : Ref<GameObject>();
}

void DisableCollider(const Ref<GameObject>& object) {
    if (GameObject* o = object.Get())
        if (auto* collider = o->GetComponent<Collider2D>()) collider->SetEnabled(false);
}

}  // namespace

Task SelectManager::SceneStart() {
    ui->InitUI();
    SelectInit();
    if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(1.5f, 1, 0);
}

// Starts from stage 1 alone and no clear marks, then opens what the store records, so calling it
// again gives a correct result too. Without a store, stages 2 to 8 keep their shut tickets.
void SelectManager::SelectInit() {
    SettingsStore* store = SettingsStore::Current();
    for (int n = 1; n <= kStages; ++n) {
        Activate(At(btn_select, n - 1), n == 1);
        Activate(At(stage_clear, n - 1), false);
    }
    Activate(locked_note, false);
    if (!store) Log::Warn("SelectManager: no settings store; only stage 1 is open");
    for (int n = 1; store && n <= kStages; ++n) {
        if (!store->HasKey("ClearStage" + std::to_string(n))) continue;
        // The index is off by one on purpose: with "ClearStage1" stored, stage_clear[0] shows the
        // mark and btn_select[1], which is stage 2, opens. Stage 8 has no successor.
        Activate(At(stage_clear, n - 1), true);
        // A stage the build does not carry yet stays shut rather than leading to a dead end.
        if (n < kStages && SceneData::InBuild(SceneData::StageSceneName(n + 1)))
            Activate(At(btn_select, n), true);
    }
    // Only a stage that cannot be entered shows its shut ticket, so a tap never finds both.
    for (int n = 1; n <= kStages; ++n) {
        const Ref<GameObject> button = At(btn_select, n - 1);
        Activate(At(btn_locked, n - 1), !(button && button->ActiveSelf()));
    }
}

void SelectManager::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    // The select buttons do the work; a tap anywhere else only reads what was hit.
    if (GameObject* hit = obj3d ? obj3d : obj2d) (void)hit->Name();
}

void SelectManager::Leave(const std::string& scene) {
    BtnManager* buttons = btn.Get();
    // The limiter is shared with BtnManager and doubles as the mark that the scene is being left,
    // so a second press does nothing.
    if (buttons->system_limiter) return;
    GameSound::PlaySE("btn_tap");
    StartTask(SceneMove(scene, FadeTask(2)), "SelectManager.SceneMove");
    buttons->system_limiter = true;
    // The tickets keep their colliders; BtnLocked checks the limiter itself.
    DisableCollider(btn_home);
    for (const auto& button : btn_select) DisableCollider(button);
}

void SelectManager::BtnSelect(GameObject* button) {
    if (!button) {
        Log::Warn("SelectManager.BtnSelect: no button given");
        return;
    }
    const std::string& name = button->Name();
    // True unless the name starts with the prefix; a match further in does not count.
    if (name.rfind(kButtonPrefix, 0) != 0) {
        Log::Warn("SelectManager.BtnSelect: \"" + name + "\" is no stage button");
        return;
    }
    // The digits are taken as written: "BtnSelect_01" leads to "Stage01".
    Leave("Stage" + name.substr(kButtonPrefix.size()));
}

void SelectManager::BtnLocked(GameObject* ticket) {
    if (btn->system_limiter) return;
    int stage = 0;
    // The position in the list gives the stage, not the object's name: btn_locked[2] is stage 3.
    // Zero means no match.
    for (int i = 0; i < int(btn_locked.size()) && !stage; ++i)
        if (ticket && btn_locked[i].Get() == ticket) stage = i + 1;
    if (!stage) {
        Log::Warn(
            "SelectManager.BtnLocked: " + (ticket ? "\"" + ticket->Name() + "\"" : std::string("nothing")) +
            " is no shut stage ticket");
        return;
    }
    GameSound::PlaySE("btn_cancel");
    if (auto* shake = ticket->GetComponent<TweenPosition>()) {
        shake->ResetToBeginning();
        shake->PlayForward();
    }
    const bool in_build = SceneData::InBuild(SceneData::StageSceneName(stage));
    // The previous note task must stop first. After a second tap one second later, it would
    // otherwise hide the note at 2.0 seconds, while the new line should stay until 3.0.
    locked_note_task_.Stop();
    locked_note_task_ =
        StartTask(ShowLockedNote(in_build ? kNotUnlocked : kNotInBuild, ticket->transform.Position().y),
                  "SelectManager.ShowLockedNote");
}

// The line is taken by value because the task outlives the call that passes it.
Task SelectManager::ShowLockedNote(std::string line, float ticket_y) {
    GameObject* note = locked_note.Get();
    Label* text = note->GetComponentInChildren<Label>(true);
    if (!text) {
        Log::Error("SelectManager: " + note->Path() + " has no label for the reason");
        co_return;
    }
    text->SetText(line);
    Vec3 at = note->transform.Position();
    // Only the height follows the ticket; x and z stay as the scene placed them.
    at.y = ticket_y - kNoteBelowTicket;
    note->transform.SetPosition(at);
    // A fade left over from the previous tap must not dim the new line.
    if (auto* fade = note->GetComponent<TweenAlpha>()) fade->SetEnabled(false);
    if (auto* panel = note->GetComponent<Panel>()) panel->alpha = 1;
    note->SetActive(true);
    co_await WaitSeconds(kNoteSeconds);
    TweenAlpha::Begin(locked_note.Get(), kNoteFadeSeconds, 0);
    co_await WaitSeconds(kNoteFadeSeconds);
    Activate(locked_note, false);
}

void SelectManager::BtnHome() {
    Leave("Title");
}

}  // namespace vn
