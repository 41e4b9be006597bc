#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace vn {

// Tokens are unique across every list, so removing a token from a list it was not added to is harmless.
inline int NextCallbackToken() {
    static int last = 0;
    return ++last;
}

// A multicast callback list. Add returns a token for Remove (0 is never a token). A subscriber may remove
// itself (or others) while the list is being raised: removed ones are not called any more, ones added during
// a raise wait for the next one.
template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        const int token = NextCallbackToken();
        entries_.push_back({token, std::move(callback)});
        return token;
    }
    void Remove(int token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->token == token) {
                entries_.erase(it);
                return;
            }
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    void Raise(Args... args) {
        std::vector<int> tokens;
        for (const Entry& e : entries_) tokens.push_back(e.token);
        for (int token : tokens) {
            // A copy: the callback may remove itself while it runs.
            Callback callback = Find(token);
            if (callback) callback(args...);
        }
    }

  private:
    struct Entry {
        int token;
        Callback callback;
    };
    Callback Find(int token) const {
        for (const Entry& e : entries_)
            if (e.token == token) return e.callback;
        return {};
    }

    std::vector<Entry> entries_;
};

}  // namespace vn
