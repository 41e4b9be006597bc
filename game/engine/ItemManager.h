#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/ItemSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace vn {

// The row of item boxes and the item in hand. Each box has a 2D collider and two children:
// "UseItem" (the item's sprite; the box is free while it is disabled) and "ItemSelect" (the
// highlight). The item in hand (ItemState) is its id + "_use" (selected), + "_up" (inspected), or "".
class ItemManager : public Component {
  public:
    Ref<ItemSetting> item_setting;
    std::vector<Ref<GameObject>> item_box;
    std::vector<Ref<Sprite>> item_sprite;
    std::vector<Ref<GameObject>> item_select;
    std::vector<std::string> box_state;  // item id in each box, "none" when empty

    // The item in hand, and the box of the last selection. Every read is counted (SelectionReads):
    // the stage explorer tells by it whether a move depended on the item in hand at all, so no
    // code reads the hand but through these.
    const std::string& ItemState() const {
        ++reads_;
        return item_state_;
    }
    int PreItemState() const {
        ++reads_;
        return pre_item_state_;
    }
    std::uint64_t SelectionReads() const { return reads_; }
    // Puts an item in hand as it is, without its box's highlight (a test sets up a hand this way).
    void SetItemState(std::string state) { item_state_ = std::move(state); }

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

    std::string item_state_;
    int pre_item_state_ = -1;
    mutable std::uint64_t reads_ = 0;
};

}  // namespace vn
