#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace vn {

// Scene references may be left empty by a scene that has no such object: switching one is then a no-op.
inline void Activate(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

inline bool IsActive(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

}  // namespace vn
