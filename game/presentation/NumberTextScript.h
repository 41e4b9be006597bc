#pragma once
#include <string>

#include "game/presentation/BaseObject.h"
#include "platform/ui/Label.h"

namespace vn {

// One popping text. Its animation's end event calls OnFinish; a text without an animation has
// nothing to wait for and reads as finished at once.
class NumberTextScript : public BaseObject {
  public:
    Ref<Label> label;
    bool IsFinish = false;

    std::string Text() const { return label ? label->text : std::string(); }
    void SetText(const std::string& text) {
        if (label) label->SetText(text);
    }
    float Width() const;
    float Alpha() const { return label ? label->color.a : 0.f; }
    void SetAlpha(float alpha) {
        if (label) label->color.a = alpha;
    }
    void OnFinish() { IsFinish = true; }

    void Awake() override;
    void OnEnable() override;
};

}  // namespace vn
