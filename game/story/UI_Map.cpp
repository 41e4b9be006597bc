/*
 * Moves the map between hide_pos and show_pos, by a slide or at once. The arrow's flip is the
 * record of whether the map is out: Aim sets it and IsOut reads it, so MapChange can ask for the
 * opposite.
 */
#include "game/story/UI_Map.h"

#include "game/engine/GameSound.h"
#include "platform/physics/Collider2D.h"

namespace vn {

namespace {

constexpr double kSlideLock = 0.5;

}  // namespace

TweenPosition* UI_Map::Tween() const {
    GameObject* o = obj.Get();
    return o ? o->GetComponent<TweenPosition>() : nullptr;
}

void UI_Map::SetTappable(bool on) {
    if (GameObject* b = btn_map.Get())
        if (auto* collider = b->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

bool UI_Map::IsOut() const {
    const Sprite* arrow = btn_arrow.Get();
    return arrow && arrow->flip_x;
}

TweenPosition* UI_Map::Aim(bool out) {
    if (Sprite* arrow = btn_arrow.Get()) arrow->flip_x = out;
    // The base switches as the move starts, so on the way in it is gone before the slide ends.
    if (GameObject* base = map_base.Get()) base->SetActive(out);
    TweenPosition* tween = Tween();
    if (tween) {
        tween->from = out ? hide_pos : show_pos;
        tween->to = out ? show_pos : hide_pos;
    }
    return tween;
}

void UI_Map::MapChange() {
    GameSound::PlaySE("comm_paper");
    MapSlide(!IsOut());
}

// Taps go off first so that a second press cannot turn the map round in mid-slide; Unlock restores
// them after a fixed half second, whatever the tween's duration.
void UI_Map::MapSlide(bool out) {
    SetTappable(false);
    if (TweenPosition* tween = Aim(out)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    StartTask(Unlock(), "UI_Map.Unlock");
}

Task UI_Map::Unlock() {
    co_await WaitSeconds(kSlideLock);
    SetTappable(true);
}

void UI_Map::MapToggle(bool out) {
    // An instant toggle has nothing to wait for, so the map button stays usable.
    if (TweenPosition* tween = Aim(out)) {
        // The tween is stopped first, or a slide still running would move the map off the position
        // set here.
        tween->SetEnabled(false);
        tween->SetValue(tween->to);
    } else if (GameObject* o = obj.Get()) {
        o->transform.SetLocalPosition(out ? show_pos : hide_pos);
    }
}

}  // namespace vn
