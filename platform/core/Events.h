#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Object.h"

namespace vn {

class Component;
class GameObject;
struct MethodInfo;

// The optional argument of a bound event call: none, an int, a string or an object.
using EventArg = std::variant<std::monostate, int, std::string, Ref<GameObject>>;

struct EventBinding {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    EventArg arg;
};

// A list of calls raised together (a button's click, a puzzle's "clear"): bindings filled from scene
// data (target component + method + argument) and listeners added by code.
class EventList {
  public:
    void Invoke() const;
    bool Empty() const { return bindings.empty() && listeners_.empty(); }
    // Binds a registered method of `target` by name; false (and a log line) if it has none.
    bool Bind(Component* target, const std::string& method, EventArg arg = {});
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void ClearListeners() { listeners_.clear(); }

    std::vector<EventBinding> bindings;

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace vn
