/*
 * Searches by exact name; the returned pointer is into items, so resizing that vector can
 * invalidate it.
 */
#include "game/engine/ItemDataList.h"

namespace vn {

const ItemData* ItemDataList::Find(const std::string& sprite_name) const {
    for (const ItemData& item : items)
        if (item.sprite_name == sprite_name) return &item;
    return nullptr;
}

}  // namespace vn
