#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace vn {

// Sets or fades the alpha of every sprite of a picture made of parts.
class SpriteParts : public Component {
  public:
    std::vector<Ref<Sprite>> sprites;
    float alpha = 1;

    void SetAlphqa(float value);
    Task LerpAlpha(bool fade_in, float seconds);

    void OnEnable() override;
};

}  // namespace vn
