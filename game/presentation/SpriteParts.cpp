#include "game/presentation/SpriteParts.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace vn {

void SpriteParts::OnEnable() {
    if (!sprites.empty()) return;
    auto found = Owner()->GetComponentsInChildren<Sprite>(true);
    std::stable_sort(found.begin(), found.end(),
                     [](Sprite* a, Sprite* b) { return a->Owner()->Name() < b->Owner()->Name(); });
    for (Sprite* s : found) sprites.emplace_back(s);
}

void SpriteParts::SetAlphqa(float value) {
    for (auto& s : sprites)
        if (s) s->color.a = value;
}

Task SpriteParts::LerpAlpha(bool fade_in, float seconds) {
    Ref<SpriteParts> self = this;
    const float from = fade_in ? 0.f : 1.f;
    const float to = fade_in ? 1.f : 0.f;
    const double start = Time::TimeSinceStart();
    for (;;) {
        if (!self) co_return;
        const double elapsed = Time::TimeSinceStart() - start;
        if (elapsed >= seconds) break;
        alpha = from + (to - from) * std::clamp(float(elapsed / seconds), 0.f, 1.f);
        SetAlphqa(alpha);
        co_await NextFrame();
    }
    alpha = to;
    SetAlphqa(alpha);
}

}  // namespace vn
