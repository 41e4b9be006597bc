/*
 * Waits for a press each frame, places the effect under the pointer and restarts it. The effect
 * keeps its own z, so its depth is unchanged.
 */
#include "game/stages/gestures/TouchEffect.h"

#include "game/stages/gestures/PointerWorld.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn {

void TouchEffect::Update() {
    const Input* input = Input::Current();
    if (!input || !input->GetPointerDown() || !effect) return;
    const Camera* cam = camera ? camera.Get() : Camera::Main();
    const Vec3 at = cam->ScreenToWorldPoint(input->PointerPosition());
    effect->transform.SetPosition({at.x, at.y, effect->transform.Position().z});
    EffectParticle();
}

void TouchEffect::EffectParticle() {
    // Checked here as well as in Update, because this method can also be called directly.
    if (!effect) return;
    effect->SetActive(true);
    if (auto* animator = effect->GetComponent<SpriteAnimator>()) {
        animator->Stop();
        animator->Play();
    }
}

}  // namespace vn
