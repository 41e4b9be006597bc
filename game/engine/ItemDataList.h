#pragma once
#include <string>
#include <vector>

#include "game/engine/ItemData.h"

namespace vn {

// The item descriptions in their authored order; a lookup takes the first entry of a name.
class ItemDataList {
  public:
    std::vector<ItemData> items;

    const ItemData* Find(const std::string& sprite_name) const;
};

template <>
struct FieldCodec<ItemDataList> {
    static std::string Kind() { return FieldCodec<std::vector<ItemData>>::Kind(); }
    static std::optional<std::string> Read(ItemDataList& out, const nlohmann::json& v, const RefResolver& r) {
        return FieldCodec<std::vector<ItemData>>::Read(out.items, v, r);
    }
    static nlohmann::json Write(const ItemDataList& in, const RefWriter& w) {
        return FieldCodec<std::vector<ItemData>>::Write(in.items, w);
    }
};

}  // namespace vn
