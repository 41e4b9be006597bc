#pragma once
#include <string>
#include <vector>

#include "game/engine/PanelView.h"
#include "game/story/StructCodec.h"

namespace vn {

// The trophy shelf. Each trophy object has a "Trophy_Mark" sprite (dim until earned) and a
// "Trophy_Title" label; what was earned is kept in the settings store as "Trophy_<index>" = "get".
class UI_Trophy : public PanelView {
  public:
    struct Parameter {
        std::string title;
        std::string description;
    };

    std::vector<Ref<GameObject>> trophy;
    std::vector<Parameter> param;

    // Marks every trophy whose key holds "get".
    void TrophyLoad();
    // Marks trophy `index` and stores it as earned.
    void TrophyGet(int index);
    void TrophyChange(bool show) { Show(show); }
    // For buttons bound in a scene: 1 shows the shelf, 0 hides it.
    void BindTrophyChange(int show) { TrophyChange(show != 0); }

    void Start() override { TrophyLoad(); }

  private:
    void Mark(int index);
};

const std::vector<StructMember<UI_Trophy::Parameter>>& Members(const UI_Trophy::Parameter*);
template <>
struct FieldCodec<UI_Trophy::Parameter> : StructCodec<UI_Trophy::Parameter> {};

}  // namespace vn
