#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace vn {

// A map that forgets its least recently used entries beyond `capacity`. Text textures live in one, so
// a label whose text changes every frame (a countdown) cannot grow memory without bound.
template <typename Key, typename Value>
class LruCache {
  public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The entry, marked as just used; null when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    // Inserts and returns what it pushed out (a replaced value, then the oldest entries) for freeing.
    std::list<std::pair<Key, Value>> Put(const Key& key, Value value) {
        std::list<std::pair<Key, Value>> evicted;
        if (auto it = index_.find(key); it != index_.end()) {
            evicted.splice(evicted.end(), order_, it->second);
            index_.erase(it);
        }
        order_.emplace_front(key, std::move(value));
        index_.emplace(key, order_.begin());
        while (order_.size() > capacity_) {
            index_.erase(order_.back().first);
            evicted.splice(evicted.end(), order_, std::prev(order_.end()));
        }
        return evicted;
    }

    std::size_t Size() const { return order_.size(); }
    std::size_t Capacity() const { return capacity_; }

  private:
    std::size_t capacity_;
    std::list<std::pair<Key, Value>> order_;  // most recent first
    std::map<Key, typename std::list<std::pair<Key, Value>>::iterator> index_;
};

}  // namespace vn
