/*
 * Checks a contact against the configured dimension, kind and phase, then calls the method named
 * after the message on the destination's components through the registry.
 */
#include "game/stages/gestures/CollisionBase.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vn {

void CollisionBase::Forward(const Contact& c, Type type, int flag, const char* message) {
    const Dimension dimension = c.is_2d ? Dimension::Physics2D : Dimension::Physics3D;
    if (!Is(dimension, type, flag) || !衝突送信先オブジェクト) return;
    const std::string name = std::string(message) + (c.is_2d ? "2D" : "");
    // The components are copied into Refs first, because a called method may add or destroy
    // components; one that has gone is skipped below.
    std::vector<Ref<Component>> receivers;
    for (auto& component : 衝突送信先オブジェクト->Components()) receivers.emplace_back(component.get());
    for (auto& ref : receivers) {
        Component* receiver = ref.Get();
        if (!receiver) continue;
        const ComponentType* kind = ComponentRegistry::Instance().TypeOf(*receiver);
        // Every component with a method of this name is called, not just the first. Unregistered
        // components and those without the method are passed over silently.
        const MethodInfo* method = kind ? kind->FindMethod(name) : nullptr;
        if (!method) continue;
        EventArg arg;
        // Only a method declared to take an object receives the other party; the rest get an empty
        // argument.
        if (method->arg == MethodArg::Object) arg = Ref<GameObject>(c.other);
        method->call(*receiver, arg);
    }
}

void CollisionBase::DebugLog() const {
    // Both tables are indexed by the enum values, so their order must follow the enumerators.
    static const char* dimensions[] = {"Physics3D", "Physics2D"};
    static const char* types[] = {"None", "コリジョン", "トリガー"};
    std::string flags;
    if (衝突検出 & Enter) flags += "Enter";
    if (衝突検出 & Stay) flags += std::string(flags.empty() ? "" : ", ") + "Stay";
    if (衝突検出 & Exit) flags += std::string(flags.empty() ? "" : ", ") + "Exit";
    Log::Info(std::string("衝突検出次元 = ") + dimensions[int(衝突検出次元)]);
    Log::Info(std::string("衝突種類 = ") + types[int(衝突種類)]);
    Log::Info("衝突検出 = " + flags);
}

}  // namespace vn
