/*
 * Collects the sprites of a picture and gives them one shared alpha, either at once or step by
 * step over a fade.
 */
#include "game/presentation/SpriteParts.h"

#include <algorithm>

#include "platform/task/EachFrameFor.h"

namespace vn {

void SpriteParts::OnEnable() {
    // A list set beforehand is kept; only an empty one is filled, ordered by name.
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
    // The component may be destroyed during the fade; this reference then ends it.
    Ref<SpriteParts> self = this;
    const float from = fade_in ? 0.f : 1.f;
    const float to = fade_in ? 1.f : 0.f;
    co_await EachFrameFor(seconds, [&](float t) {
        if (!self) return false;
        alpha = from + (to - from) * t;
        SetAlphqa(alpha);
        return true;
    });
}

}  // namespace vn
