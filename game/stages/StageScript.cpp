/*
 * Carries out the steps the stages have in common: opening, intro, toggle and keypad input, owed
 * texts, and the clear and interlude sequences. Long steps are coroutines that wait between
 * sounds, fades and screen changes; short helpers do the switching and skip a target that is
 * absent. The steps share the button lock top_limiter, the held bars and event mode, so what one
 * step locks another has to release: DismissIntro lifts the lock of StageOpening, and
 * ToggleAnswered that of ToggleAction. The order inside each coroutine matters, since every wait
 * lets the rest of the game run.
 */
#include "game/stages/StageScript.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ItemManager.h"
#include "game/engine/StoryText.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UIManager.h"
#include "game/presentation/UI_Fade.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {

constexpr double kKeyPressSeconds = 0.1;
constexpr double kToggleCheckDelay = 0.5;
constexpr Color kKeyTint{0.4f, 0.4f, 0.4f, 1};

Sprite* SpriteOf(const Ref<GameObject>& holder) {
    GameObject* o = holder.Get();
    return o ? o->GetComponent<Sprite>() : nullptr;
}

// An empty holder is passed over silently, but a key without the named child is logged, as its
// look would then not change.
void ShowChild(const Ref<GameObject>& holder, const char* child, bool shown) {
    if (GameObject* o = holder.Get()) {
        if (GameObject* c = o->Find(child))
            c->SetActive(shown);
        else
            Log::Warn("StageScript: key " + o->Path() + " has no child " + child);
    }
}

}  // namespace

Task StageScript::StageOpening() {
    GameSound::PlayBGM("bgm");
    if (ui)
        if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(2, 1, 0);
    co_await ToolbarFade("in", 0.5f);
    // Set only once the toolbar fade has ended; it stays set until DismissIntro clears it.
    if (btn) btn->top_limiter = true;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
}

// intro_flg makes this work once. Later back presses return false and leave top_limiter alone, so
// they cannot lift a lock that ToggleAction has set since.
bool StageScript::DismissIntro() {
    if (intro_flg) return false;
    if (btn) btn->top_limiter = false;
    intro_flg = true;
    return true;
}

Task StageScript::EventPause(double seconds) {
    EventMode(true);
    co_await WaitSeconds(seconds);
    EventMode(false);
}

// A substring search over the whole state text; without an item manager nothing counts as
// selected.
bool StageScript::Selected(const std::string& id) const {
    return item && item->ItemState().find(id) != std::string::npos;
}

// A missing query manager costs only this record: the error is logged and the caller carries on.
void StageScript::Record(const std::string& name, const std::string& state) {
    if (QueryManager* db = querymanager.Get())
        db->UpdObjectData(name, state);
    else
        Log::Error(TypeName() + ": no querymanager set on " + Owner()->Path() + "; " + name +
                   " not recorded");
}

// Switches the 3D and the 2D collider alike, so callers need not know which kind the object
// carries.
void StageScript::EnableCollider(const Ref<GameObject>& holder, bool enabled) {
    GameObject* o = holder.Get();
    if (!o) return;
    if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(enabled);
    if (auto* c = o->GetComponent<Collider2D>()) c->SetEnabled(enabled);
}

void StageScript::EnableSprite(const Ref<GameObject>& holder, bool enabled) {
    if (Sprite* s = SpriteOf(holder)) s->SetEnabled(enabled);
}

bool StageScript::OpenViewShows(const std::vector<Ref<GameObject>>& pair) {
    return !pair.empty() && IsActive(pair[0]);
}

void StageScript::PlayTween(const Ref<TweenAlpha>& tween, bool forward) {
    if (TweenAlpha* t = tween.Get()) t->Play(forward);
}

void StageScript::ToggleAction(const Ref<ToggleInputBase>& input, TaskHandle& pending, int num,
                               const char* effect) {
    GameSound::PlaySE(effect);
    if (btn) btn->top_limiter = true;
    // Until the check the bar stays drawn but takes no tap: a hidden bar flashes the bare screen.
    HoldBars(true);
    if (ToggleInputBase* toggle = input.Get()) toggle->ToggleInput(num);
    // Dropping the waiting check before starting a new one leaves a single check pending. Presses
    // at 0 s and 0.3 s give one check at 0.8 s, not two.
    pending.Stop();
    pending = StartTask(CheckInvoke(input), TypeName() + ".CheckInvoke");
}

// The Ref is taken by value because the task outlives the call that started it, and it is resolved
// after the wait because the element may be gone by then.
Task StageScript::CheckInvoke(Ref<ToggleInputBase> input) {
    co_await WaitSeconds(kToggleCheckDelay);
    if (ToggleInputBase* toggle = input.Get()) toggle->ToggleCheck();
}

void StageScript::ToggleAnswered(bool matched) {
    if (btn) btn->top_limiter = false;
    // A match goes on into the unlock, whose event mode lets the bars go at its end.
    if (!matched) HoldBars(false);
}

// All arguments are taken by value: the coroutine keeps them across its waits, when the caller's
// own objects may no longer exist.
Task StageScript::PressKey(std::vector<Ref<GameObject>> keys, Ref<KeypadInput> keypad, int num, KeyLook look,
                           std::string sound) {
    GameSound::PlaySE(sound);
    // The key's digit is its index; the check and reset codes index no key.
    const bool indexed = num >= 0 && num < int(keys.size());
    // Left empty for a code outside the list, for example 10 with ten keys. The sprite and
    // collider helpers then do nothing, while the code itself still reaches the keypad at the end.
    const Ref<GameObject> key = indexed ? keys[std::size_t(num)] : Ref<GameObject>();
    switch (look) {
        case KeyLook::Pressed:
        case KeyLook::Hidden:
        case KeyLook::Tinted: {
            // Every key is shut, not just the pressed one, so no second press can overlap this one
            // during the wait.
            for (const auto& k : keys) EnableCollider(k, false);
            Sprite* face = SpriteOf(key);
            if (face && look == KeyLook::Tinted) face->color = kKeyTint;
            // One pair of calls serves two looks: Pressed switches the sprite on here and off
            // after the wait, Hidden does the reverse.
            if (look != KeyLook::Tinted) EnableSprite(key, look == KeyLook::Pressed);
            co_await WaitSeconds(kKeyPressSeconds);
            // The sprite is looked up again because it may have gone during the wait. The colour
            // returns to white, not to whatever it was before the press.
            if ((face = SpriteOf(key)) && look == KeyLook::Tinted) face->color = Color{1, 1, 1, 1};
            if (look != KeyLook::Tinted) EnableSprite(key, look != KeyLook::Pressed);
            for (const auto& k : keys) EnableCollider(k, true);
            break;
        }
        case KeyLook::Lit:
            co_await NextFrame();
            EnableCollider(key, false);
            EnableSprite(key, true);
            break;
        case KeyLook::OnOff:
            EnableCollider(key, false);
            ShowChild(key, "OFF", false);
            ShowChild(key, "ON", true);
            break;
    }
    // Resolved only now, after any wait in the chosen look; if the keypad has gone, the press is
    // dropped.
    if (KeypadInput* pad = keypad.Get()) pad->TenkeyInput(num);
}

// Reverses what PressKey leaves behind for Lit and OnOff. The other looks restore their own
// sprites, so for them only the colliders are switched on.
void StageScript::UnlightKeys(const std::vector<Ref<GameObject>>& keys, KeyLook look) {
    for (const auto& key : keys) {
        EnableCollider(key, true);
        if (look == KeyLook::OnOff) {
            ShowChild(key, "ON", false);
            ShowChild(key, "OFF", true);
        } else if (look == KeyLook::Lit) {
            EnableSprite(key, false);
        }
    }
}

void StageScript::KeyboardOpen(const Ref<GameObject>& keyboard) {
    EventMode(true);
    GameSound::PlaySE("upscreen");
    Activate(keyboard, true);
}

void StageScript::KeyboardClose(const Ref<GameObject>& keyboard) {
    Activate(keyboard, false);
    EventMode(false);
}

// The flag runs from 1 (owed) to 2 (shown); any other value means nothing is due. It moves to 2
// before the screens change, so the next call returns false.
bool StageScript::FollowUpDue(std::int32_t& flag) {
    if (flag != 1) return false;
    flag = 2;
    UpscreenClose();
    UpscreenShow("TextUp", UpscreenMode::SoundOff);
    return true;
}

// An empty code is refused first, since it would otherwise equal the empty gimmick field of an
// ordinary line.
bool StageScript::LineCarries(const std::string& code) const {
    const StoryText* text = Text();
    return text && !code.empty() && text->text_gimmic == code;
}

void StageScript::Bloom(bool on) {
    if (GameObject* camera = main_camera.Get())
        if (GameObject* bloom = camera->Find("Bloom")) bloom->SetActive(on);
}

Task StageScript::ClearFade(std::string music, std::string backdrop) {
    ClearSequenceStart();
    ScreenActive(false);
    HoldBars(true);
    GameSound::StopFadeBGM(2);
    // The fade is awaited only if the toolbar, its top object and its UI_Fade all exist; otherwise
    // the sequence goes straight on to the music and the backdrop.
    if (ToolbarView* tool = Tool())
        if (GameObject* bar = tool->top.Get())
            if (UI_Fade* fade = bar->GetComponent<UI_Fade>()) co_await fade->FadeOut(2, 1, 0);
    if (!music.empty()) GameSound::PlayBGM(music);
    HoldBars(false);
    UpscreenShow(backdrop, UpscreenMode::Upscreen);
}

// Event mode is still on when this returns, unlike after EventPause; only the bars are let go.
Task StageScript::ClearPause() {
    EventMode(true);
    co_await WaitSeconds(1);
    HoldBars(false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
}

// Each picture gets one InterludeShow, which waits 4 s. Three pictures take 12 s, plus about 2 s
// to open and 2 s to close, besides the waits inside PreStageClear and StageClear. An empty list
// still runs the curtain and the clear.
Task StageScript::Interlude(std::vector<Ref<TweenAlpha>> pictures, bool bloom_off) {
    co_await InterludeOpen(bloom_off);
    Ref<TweenAlpha> shown;
    for (const auto& picture : pictures) {
        // On the first pass shown is empty, so nothing fades out and the first picture simply
        // fades in.
        co_await InterludeShow(shown, picture);
        shown = picture;
    }
    co_await InterludeClose();
}

Task StageScript::InterludeOpen(bool bloom_off) {
    EventMode(true);
    co_await PreStageClear();
    if (bloom_off) Bloom(false);
    LocationMove("4");
    co_await WaitSeconds(0.01);
    GameSound::PlayBGM("ed3");
    if (GameObject* curtain = fade_2.Get()) {
        if (auto* tween = curtain->GetComponent<TweenAlpha>())
            tween->PlayReverse();
        else
            Log::Error(TypeName() + ": the curtain " + curtain->Path() +
                       " has no TweenAlpha; it stays drawn");
    }
    co_await WaitSeconds(2);
}

// Both tweens start together, so the wait includes the cross-fade and is not added to it.
Task StageScript::InterludeShow(Ref<TweenAlpha> out, Ref<TweenAlpha> in) {
    PlayTween(out, false);
    PlayTween(in, true);
    co_await WaitSeconds(kInterludeSeconds);
}

Task StageScript::InterludeClose() {
    // Forward: the curtain covers the last picture before the clear panel comes.
    if (GameObject* curtain = fade_2.Get())
        if (auto* tween = curtain->GetComponent<TweenAlpha>()) tween->PlayForward();
    GameSound::StopFadeBGM(2);
    // Gives the curtain and the music fade their time before the clear panel is raised.
    co_await WaitSeconds(2);
    co_await StageClear();
}

}  // namespace vn
