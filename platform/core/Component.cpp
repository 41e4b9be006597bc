/*
 * Keeps the hooks of a component in order: awoken lets Awake through once, and enabled_notified
 * makes OnEnable and OnDisable alternate however often the state changes.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneManager.h"

namespace vn {

namespace {
const std::string kUnregistered;
}

Component::~Component() {
    tasks_.StopAll();
    if (auto* sm = SceneManager::Current()) sm->Untrack(this);
}

const std::string& Component::TypeName() const {
    return type_name_ ? *type_name_ : kUnregistered;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->GetScene() || !owner_->ActiveInHierarchy()) return;
    if (enabled)
        RaiseAwakeAndEnable();
    else
        RaiseDisable();
}

void Component::RaiseAwakeAndEnable() {
    if (!awoken) {
        awoken = true;
        Awake();
    }
    // Tested after Awake, which may itself have disabled the component; OnEnable is then left out.
    if (enabled_ && !enabled_notified && owner_ && owner_->ActiveInHierarchy()) {
        enabled_notified = true;
        OnEnable();
    }
}

void Component::RaiseDisable() {
    if (enabled_notified) {
        // Cleared before the hook runs, so an OnDisable that leads back here is not raised twice.
        enabled_notified = false;
        OnDisable();
    }
}

void Component::RaiseDestroy() {
    tasks_.StopAll();
    if (!awoken) return;
    RaiseDisable();
    OnDestroy();
}

TaskHandle Component::StartTask(Task task, std::string debug_name) {
    return tasks_.Start(std::move(task), std::move(debug_name));
}

}  // namespace vn
