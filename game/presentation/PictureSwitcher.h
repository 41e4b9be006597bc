#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace vn {

// Shows one picture of a list on a target sprite, by name or index. The sprite, widget-sprite and
// texture switchers are this one under the names the scenes use for them.
class PictureSwitcher : public Component {
  public:
    Ref<Sprite> target;                 // the own sprite when none is set
    std::vector<std::string> pictures;  // art paths
    std::vector<std::string> name;      // the pictures' names (file names without extension)

    void Change(const std::string& picture);
    void ChangeNum(int index);
    std::string NowName() const;
    int NowNum() const;

    void Awake() override;
};

}  // namespace vn
