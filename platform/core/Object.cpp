/*
 * Hands out numbered slots to objects and turns a slot and generation pair back into a live
 * pointer or nullptr. Construction claims a slot, reusing freed ones first; destruction empties it
 * and returns it to the free list.
 */
#include "platform/core/Object.h"

#include <cassert>
#include <vector>

namespace vn {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is "none"
    std::vector<std::uint32_t> free;
};
SlotTable& Table() {
    static SlotTable table;
    return table;
}
}  // namespace

Object::Object() {
    auto& t = Table();
    if (t.free.empty()) {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    auto& t = Table();
    auto& s = t.slots[slot_];
    assert(s.object == this);
    s.object = nullptr;
    // With generation 1 bumped to 2, a Ref that still holds 1 stays none even after a new object
    // takes this slot.
    ++s.generation;
    t.free.push_back(slot_);
}

Object* detail::ResolveSlot(std::uint32_t slot, std::uint32_t generation) {
    if (slot == 0) return nullptr;
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const auto& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace vn
