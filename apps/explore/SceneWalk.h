#pragma once
#include "platform/core/GameObject.h"

namespace vn {

// Visits the object and, below it, every object that is active in the hierarchy.
template <class Visit>
void EachActiveObject(GameObject* object, Visit& visit) {
    if (!object->ActiveSelf()) return;
    visit(*object);
    for (GameObject* child : object->Children()) EachActiveObject(child, visit);
}

}  // namespace vn
