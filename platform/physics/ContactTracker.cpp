/*
 * Compares the pairs touching in this step with those remembered in pairs_ and tells both sides
 * what changed. Update() settles the new set before calling handlers, because a handler may come
 * back through Forget() and remove pairs. For that reason pairs are looked up again after handlers
 * have run, and each pair records which sides heard Enter.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/core/Contact.h"
#include "platform/core/GameObject.h"

namespace vn {

namespace {

bool Receives(const Component* c) {
    return c && c->enabled_notified && c->IsActiveAndEnabled();
}

}  // namespace

void ContactTracker::Update(const std::vector<Touch>& now, bool is_2d) {
    if (now.empty() && pairs_.empty()) return;
    std::map<Key, Pair> next;
    // Pairs of the other kind are carried over untouched, since this call knows nothing about
    // them.
    for (auto& [key, pair] : pairs_)
        if (pair.is_2d != is_2d) next.emplace(key, pair);
    std::vector<Key> entered;
    for (const Touch& t : now) {
        // The smaller key goes first, so a touch reported as 7 and 3 or as 3 and 7 becomes {3, 7}.
        // The components below are swapped to match.
        const Key key = t.key_a < t.key_b ? Key{t.key_a, t.key_b} : Key{t.key_b, t.key_a};
        if (auto it = pairs_.find(key); it != pairs_.end()) {
            // Keeps the old record, with its told flags.
            next.emplace(key, it->second);
            continue;
        }
        Pair pair{t.key_a < t.key_b ? t.a : t.b, t.key_a < t.key_b ? t.b : t.a, t.trigger, t.is_2d};
        // A pair listed twice is entered once, as the second emplace fails.
        if (next.emplace(key, pair).second) entered.push_back(key);
    }
    std::vector<std::pair<Key, Pair>> exited, stayed;
    for (auto& [key, pair] : pairs_) {
        if (pair.is_2d != is_2d) continue;
        if (next.contains(key))
            stayed.emplace_back(key, pair);
        else
            exited.emplace_back(key, pair);
    }
    // Swap the new set in before any handler runs: a handler that disables a collider must find its
    // pairs here to end them.
    pairs_ = std::move(next);

    for (auto& [key, pair] : exited) RaiseExit(pair, true, true);
    // Passes a copy, because a handler may erase the map entry while RaiseBoth() still reads the
    // pair.
    for (const Key& key : entered)
        if (auto it = pairs_.find(key); it != pairs_.end()) RaiseBoth(key, Pair(it->second), Phase::Enter);
    for (auto& [key, pair] : stayed)
        if (pairs_.contains(key)) RaiseBoth(key, pair, Phase::Stay);
}

// Pairs are erased before any Exit goes out, so a handler that calls back in no longer finds them.
// With keys {3, 7}, Forget(3, false) tells only the side of 7.
void ContactTracker::Forget(std::uint64_t key, bool tell_leaver) {
    std::vector<std::pair<Key, Pair>> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == key || it->first.second == key) {
            ended.emplace_back(it->first, it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [k, pair] : ended)
        RaiseExit(pair, tell_leaver || k.first != key, tell_leaver || k.second != key);
}

void ContactTracker::RaiseBoth(const Key& key, const Pair& pair, Phase phase) {
    // Each side's handler may end the pair (a collider disabled): the other side then hears no more of it.
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    // Marked before the call: if this handler ends the pair, side a still gets its Exit, while
    // side b hears neither Enter nor Exit.
    if (phase == Phase::Enter) it->second.told_a = true;
    Raise(pair.a.Get(), pair.b.Get(), pair, phase);
    it = pairs_.find(key);
    if (it == pairs_.end()) return;
    if (phase == Phase::Enter) it->second.told_b = true;
    Raise(pair.b.Get(), pair.a.Get(), pair, phase);
}

void ContactTracker::RaiseExit(const Pair& pair, bool to_a, bool to_b) {
    if (to_a && pair.told_a) Raise(pair.a.Get(), pair.b.Get(), pair, Phase::Exit);
    if (to_b && pair.told_b) Raise(pair.b.Get(), pair.a.Get(), pair, Phase::Exit);
}

void ContactTracker::Raise(Component* self, Component* other, const Pair& pair, Phase phase) {
    if (!self || !other) return;
    GameObject* owner = self->Owner();
    if (!owner || owner->IsDestroyed()) return;
    const Contact contact{other->Owner(), other, pair.is_2d};
    // Handlers may change the component list, so the loop walks a snapshot and checks each
    // receiver just before its call.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(owner->Components().size());
    for (auto& c : owner->Components()) receivers.emplace_back(c.get());
    using Hook = void (Component::*)(const Contact&);
    static constexpr Hook kHooks[2][3] = {
        {&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit},
        {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit}};
    // Phase is the column index, so its order must match the table: a trigger Exit picks [1][2],
    // OnTriggerExit.
    const Hook hook = kHooks[pair.trigger ? 1 : 0][static_cast<int>(phase)];
    for (auto& ref : receivers)
        if (Component* c = ref.Get(); Receives(c)) (c->*hook)(contact);
}

}  // namespace vn
