/*
 * Fills, empties and selects the item boxes through lists that share one index per box: sprite,
 * highlight and item id. InitItem has to run first, because it builds those lists and the other
 * operations loop over them or check against their size. ChangeItemState moves the hand, the last
 * selected box and the highlight together, and both adding and removing an item go through it.
 */
#include "game/engine/ItemManager.h"

#include "game/engine/SpriteArt.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"

namespace vn {

void ItemManager::SetBoxTappable(std::size_t box, bool on) {
    if (box >= item_box.size()) return;
    if (GameObject* o = item_box[box].Get())
        if (auto* collider = o->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

// Clears all highlights before lighting one, so at most one box is lit; -1 lights none.
void ItemManager::Highlight(int box) {
    for (const auto& select : item_select)
        if (GameObject* o = select.Get()) o->SetActive(false);
    if (box >= 0 && box < int(item_select.size()))
        if (GameObject* o = item_select[std::size_t(box)].Get()) o->SetActive(true);
}

void ItemManager::InitItem() {
    item_sprite.clear();
    item_select.clear();
    box_state.clear();
    for (std::size_t i = 0; i < item_box.size(); ++i) {
        GameObject* box = item_box[i].Get();
        GameObject* use = box ? box->Find("UseItem") : nullptr;
        GameObject* select = box ? box->Find("ItemSelect") : nullptr;
        if (!box || !use || !select)
            Log::Error("ItemManager: item box " + std::to_string(i) +
                       " lacks its UseItem or ItemSelect child");
        Sprite* sprite = use ? use->GetComponent<Sprite>() : nullptr;
        // Added even when null, so the lists stay aligned with item_box when a box lacks a child.
        item_sprite.emplace_back(sprite);
        item_select.emplace_back(select);
        box_state.emplace_back("none");
        if (sprite) sprite->SetEnabled(false);
        if (select) select->SetActive(false);
        SetBoxTappable(i, false);
    }
}

void ItemManager::ItemEnable(const std::string& name, bool use) {
    for (std::size_t i = 0; i < item_sprite.size(); ++i) {
        Sprite* sprite = item_sprite[i].Get();
        // The sprite, not box_state, decides whether a box is free; a box without a sprite is
        // never filled.
        if (!sprite || sprite->Enabled()) continue;
        // The id has to be stored before ChangeItemState runs, since that builds the hand's text
        // from it.
        box_state[i] = name;
        SetSpriteName(*sprite, name);
        sprite->SetEnabled(true);
        SetBoxTappable(i, true);
        if (use) ChangeItemState(int(i), "use");
        return;
    }
    Log::Info("その番号のアイテムはデータに存在しません");
}

void ItemManager::ItemDisable(const std::string& name) {
    for (std::size_t i = 0; i < box_state.size(); ++i) {
        // Needs the exact id and empties only the first box that matches, so a second copy of the
        // item stays.
        if (box_state[i] != name) continue;
        // This empties the hand whichever box was selected, not just when the removed item was in
        // it.
        ChangeItemState(int(i), "none");
        box_state[i] = "none";
        if (Sprite* sprite = item_sprite[i].Get()) sprite->SetEnabled(false);
        SetBoxTappable(i, false);
        return;
    }
    Log::Info("その番号のアイテムはボックスに存在しません");
}

void ItemManager::ChangeItemState(int box, const std::string& state) {
    if (!IsBox(box)) {
        Log::Warn("ItemManager: no item box " + std::to_string(box));
        return;
    }
    const std::string& name = box_state[std::size_t(box)];
    Log::Info("ChangeItemState: " + name);
    Highlight(-1);
    auto select = [&](const char* suffix) {
        item_state_ = name + suffix;
        Highlight(box);
        pre_item_state_ = box;
    };
    if (state == "none") {
        item_state_.clear();
        pre_item_state_ = -1;
    } else if (state == "use") {
        select("_use");
    } else if (state == "up") {
        select("_up");
    } else {
        // A tap on a box toggles what is in hand, so it reads the hand.
        ++reads_;
        // Repeated taps on a box with "item_key_01" give "item_key_01_use", then "item_key_01_up",
        // then an empty hand. Emptying also sets the last box to -1, so the next tap starts at
        // "_use" again, as does a tap on a different box.
        if (box != pre_item_state_) {
            select("_use");
        } else if (item_state_ == name + "_up") {
            item_state_.clear();
            pre_item_state_ = -1;
        } else {
            select("_up");
        }
    }
}

// Forgets the hand and every id but leaves sprites and colliders as they are; ItemAllReset also
// turns those off, which is what frees the boxes for ItemEnable.
void ItemManager::ItemStateReset() {
    item_state_.clear();
    pre_item_state_ = -1;
    Highlight(-1);
    for (std::string& state : box_state) state = "none";
}

void ItemManager::ItemAllReset() {
    ItemStateReset();
    for (std::size_t i = 0; i < item_sprite.size(); ++i) {
        if (Sprite* sprite = item_sprite[i].Get()) sprite->SetEnabled(false);
        SetBoxTappable(i, false);
    }
}

bool ItemManager::ItemHaving(const std::string& name) const {
    // Matches part of an id, so "item_key" is found in a box that holds "item_key_01".
    for (const std::string& state : box_state)
        if (state.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace vn
