/*
 * Fades a sprite between origin_color and change_color while a collider blocks taps. ColorChange
 * and ColorReturn are the same Run with the ends swapped, and the Bind forms only turn text into
 * seconds first.
 */
#include "game/story/UI_Color.h"

#include <charconv>

#include "platform/core/Log.h"

namespace vn {

// The sprite's present colour becomes the origin, so calling this again while tinted would make
// the tint the colour to return to.
void UI_Color::Init() {
    if (!obj) obj = Owner();
    GameObject* o = obj.Get();
    if (!sprite) sprite = o->GetComponent<Sprite>();
    if (!tween) tween = o->GetComponent<TweenColor>();
    if (!col2d) col2d = o->GetComponent<Collider2D>();
    if (Sprite* s = sprite.Get()) origin_color = s->color;
}

// The wait, not the tween, decides when the collider goes off, so taps are blocked for `seconds`
// even without a tween.
Task UI_Color::Run(Color from, Color to, float seconds) {
    if (Collider2D* c = col2d.Get()) c->SetEnabled(true);
    if (TweenColor* t = tween.Get()) {
        t->from = from;
        t->to = to;
        t->duration = seconds;
        t->ResetToBeginning();
        t->PlayForward();
    }
    // The collider may be gone with its scene by the time the wait ends.
    const Ref<Collider2D> blocker = col2d;
    co_await WaitSeconds(seconds);
    if (Collider2D* c = blocker.Get()) c->SetEnabled(false);
}

namespace {

// The whole text must be a number: "0.5" gives 0.5, while "0.5s", "" and "-1" give 0 with a
// warning.
float SecondsOf(const std::string& text) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0) {
        Log::Warn("UI_Color: \"" + text + "\" is no number of seconds; the colour changes at once");
        return 0;
    }
    return seconds;
}

}  // namespace

Task UI_Color::BindColorChange(std::string seconds) {
    co_await ColorChange(SecondsOf(seconds));
}

Task UI_Color::BindColorReturn(std::string seconds) {
    co_await ColorReturn(SecondsOf(seconds));
}

Task UI_Color::ColorChange(float seconds) {
    co_await Run(origin_color, change_color, seconds);
}

Task UI_Color::ColorReturn(float seconds) {
    co_await Run(change_color, origin_color, seconds);
}

}  // namespace vn
