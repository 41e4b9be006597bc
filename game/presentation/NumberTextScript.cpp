/*
 * Rearms a popping text each time it is enabled and measures its printed width.
 */
#include "game/presentation/NumberTextScript.h"

#include "platform/engine/Engine.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn {

void NumberTextScript::Awake() {
    BaseObject::Awake();
    if (!label) label = Owner()->GetComponent<Label>();
}

void NumberTextScript::OnEnable() {
    // Reset before Play, so a finish reported by the new run is not overwritten.
    IsFinish = Owner()->GetComponent<SpriteAnimator>() == nullptr;
    SetAlpha(1);
    if (auto* animator = Owner()->GetComponent<SpriteAnimator>()) animator->Play();
}

float NumberTextScript::Width() const {
    if (!label) return 0;
    Engine* engine = Engine::Current();
    // Without a renderer the label's rectangle stands in.
    if (engine && engine->Renderer()) return label->PrintedSize(*engine->Renderer()).x;
    return label->RectSize().x;
}

}  // namespace vn
