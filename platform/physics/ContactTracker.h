#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

// Which collider pairs touch, and the enter/stay/exit notifications as that changes. Colliders are
// known by their registration number, so the order notifications go out in is the same every run.
class ContactTracker {
  public:
    struct Touch {
        std::uint64_t key_a = 0;
        Component* a = nullptr;
        std::uint64_t key_b = 0;
        Component* b = nullptr;
        bool trigger = false;
        bool is_2d = true;
    };

    // `now` is every pair touching this step (one 2D or 3D kind at a time): Exit for pairs of that kind
    // no longer in it, then Enter for new pairs, then Stay for the rest.
    void Update(const std::vector<Touch>& now, bool is_2d);
    // A collider left the world: Exit for every pair it was in. Without `tell_leaver` only the other
    // sides hear it (the leaver is being torn down).
    void Forget(std::uint64_t key, bool tell_leaver = true);
    std::size_t Count() const { return pairs_.size(); }

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Component> a, b;
        bool trigger = false;
        bool is_2d = true;
        // Whether each side heard the Enter: only a side that did hears the Exit.
        bool told_a = false, told_b = false;
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    void RaiseBoth(const Key& key, const Pair& pair, Phase phase);
    static void RaiseExit(const Pair& pair, bool to_a, bool to_b);
    static void Raise(Component* self, Component* other, const Pair& pair, Phase phase);

    std::map<Key, Pair> pairs_;
};

}  // namespace vn
