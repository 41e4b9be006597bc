/*
 * Calls component methods chosen by name, with bindings that can be read from and written to JSON.
 * Bind and ReadEventList look a method up in the component registry once and keep its MethodInfo,
 * so Invoke needs no lookup: it calls the bindings in list order, then the listeners. Listeners
 * are not part of the JSON.
 */
#include "platform/core/Events.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vn {

using nlohmann::json;

void EventList::Invoke() const {
    // A call may change this list (a handler rebinding its own button): walk a copy.
    const auto bindings_now = bindings;
    for (const EventBinding& b : bindings_now) {
        // Asked just before each call, so a target destroyed by an earlier handler of this round
        // is skipped too.
        Component* target = b.target.Get();
        if (!target || !b.method) continue;  // a destroyed target is skipped, as players expect
        b.method->call(*target, b.arg);
    }
    // Copied after the bindings have run: a listener added by a binding is called in this round,
    // one added by another listener waits for the next Invoke.
    const auto listeners_now = listeners_;
    for (const auto& listener : listeners_now) listener();
}

bool EventList::Bind(Component* target, const std::string& method, EventArg arg) {
    // A null target and an unregistered type both end in the same error, and nothing is added.
    const ComponentType* type = target ? ComponentRegistry::Instance().TypeOf(*target) : nullptr;
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info) {
        Log::Error("event binding: no method \"" + method + "\" on " + (type ? type->name : "that target"));
        return false;
    }
    bindings.push_back({target, info, std::move(arg)});
    return true;
}

// Returns nullopt on success, otherwise a message that starts with the place in the JSON: an
// unknown method in the second entry gives "/1/method: ...".
std::optional<std::string> ReadEventList(EventList& list, const json& value, const RefResolver& resolver) {
    if (!value.is_array()) return "expected a list of {\"target\", \"method\"}";
    // Collected aside so that an error in a later entry leaves the list as it was.
    std::vector<EventBinding> bindings;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const json& b = value[i];
        const std::string at = "/" + std::to_string(i);
        if (!b.is_object() || !b.contains("target") || !b.contains("method") || !b["method"].is_string())
            return at + ": expected {\"target\", \"method\"}";
        std::string error;
        auto component = b.find("component");
        if (component != b.end() && !component->is_string()) return at + "/component: expected a type name";
        const std::string type = component == b.end() ? std::string() : component->get<std::string>();
        Component* target = resolver.ResolveTarget(b["target"], type, error);
        if (!target) return at + "/target: " + error;
        const std::string method = b["method"].get<std::string>();
        const MethodInfo* info = nullptr;
        // Without a type name, the resolved target serves to reach its object, and the search
        // below picks the component.
        if (type.empty()) {
            // No component named: the first component of the object that has the method.
            for (auto& c : target->Owner()->Components()) {
                const ComponentType* t = ComponentRegistry::Instance().TypeOf(*c);
                // Assigns info as it tests, so a loop that finds nothing ends with null and the
                // check below reports it. Components of unregistered types are passed over.
                if (t && (info = t->FindMethod(method))) {
                    target = c.get();
                    break;
                }
            }
        } else if (const ComponentType* t = ComponentRegistry::Instance().TypeOf(*target)) {
            info = t->FindMethod(method);
        }
        if (!info) return at + "/method: no method \"" + method + "\" on \"" + target->Owner()->Path() + "\"";
        EventBinding binding{target, info, {}};
        if (auto arg = b.find("arg"); arg != b.end()) {
            // The JSON kind has to match exactly: for an Int method 5 fits, while 5.0 and "5" do
            // not. A method that takes none of these three kinds refuses any "arg".
            const bool fits = (info->arg == MethodArg::Int && arg->is_number_integer()) ||
                              (info->arg == MethodArg::String && arg->is_string()) ||
                              (info->arg == MethodArg::Object && arg->is_object() && arg->contains("object"));
            if (!fits) return at + "/arg: does not fit the argument of \"" + method + "\"";
            if (info->arg == MethodArg::Int)
                binding.arg = arg->get<int>();
            else if (info->arg == MethodArg::String)
                binding.arg = arg->get<std::string>();
            else {
                GameObject* o = resolver.ResolveObject((*arg)["object"], error);
                if (!o) return at + "/arg/object: " + error;
                binding.arg = Ref<GameObject>(o);
            }
        }
        bindings.push_back(std::move(binding));
    }
    // Replaces the bindings as a whole, so an empty array clears them; listeners stay.
    list.bindings = std::move(bindings);
    return std::nullopt;
}

json WriteEventList(const EventList& list, const RefWriter& writer) {
    json out = json::array();
    for (const EventBinding& b : list.bindings) {
        Component* target = b.target.Get();
        // Bindings whose target is gone are left out, so the written list can be shorter than the
        // one in memory.
        if (!target || !b.method) continue;
        json entry = {{"target", writer.WriteComponent(target)}, {"method", b.method->name}};
        // An argument of none of these kinds writes no "arg" key, which ReadEventList accepts.
        if (const int* i = std::get_if<int>(&b.arg))
            entry["arg"] = *i;
        else if (const std::string* s = std::get_if<std::string>(&b.arg))
            entry["arg"] = *s;
        else if (const Ref<GameObject>* o = std::get_if<Ref<GameObject>>(&b.arg))
            entry["arg"] = {{"object", writer.WriteObject(o->Get())}};
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace vn
