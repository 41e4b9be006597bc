#pragma once
#include <string>
#include <vector>

#include "game/engine/ItemSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace vn {

// The row of item boxes and the item in hand. Each box has a 2D collider and two children:
// "UseItem" (the item's sprite; the box is free while it is disabled) and "ItemSelect" (the
// highlight). `item_state` is the item in hand: its id + "_use" (selected), + "_up" (inspected), or "".
class ItemManager : public Component {
  public:
    Ref<ItemSetting> item_setting;
    std::vector<Ref<GameObject>> item_box;
    std::vector<Ref<Sprite>> item_sprite;
    std::vector<Ref<GameObject>> item_select;
    std::vector<std::string> box_state;  // item id in each box, "none" when empty
    std::string item_state;
    int pre_item_state = -1;  // box of the last selection

    void InitItem();
    void ItemEnable(const std::string& name, bool use);
    void ItemDisable(const std::string& name);
    // state "none", "use", "up", or anything else for a tap on the box.
    void ChangeItemState(int box, const std::string& state);
    void ItemStateReset();
    void ItemAllReset();
    bool ItemHaving(const std::string& name) const;
    bool IsBox(int box) const { return box >= 0 && box < int(box_state.size()); }

  private:
    void SetBoxTappable(std::size_t box, bool on);
    void Highlight(int box);
};

}  // namespace vn
