#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace vn {

// Visits the object and, below it, every object that is active in the hierarchy.
template <class Visit>
void EachActiveObject(GameObject* object, Visit& visit) {
    if (!object->ActiveSelf()) return;
    visit(*object);
    for (GameObject* child : object->Children()) EachActiveObject(child, visit);
}

// The same walk, handing each object its path ("Parent/Child") built on the way down, which saves
// building it again from the parents for every object; a visit returning false skips what lies below.
template <class Visit>
void EachActiveObjectPath(GameObject* object, std::string& path, Visit& visit) {
    if (!object->ActiveSelf()) return;
    const std::size_t parent_length = path.size();
    if (!path.empty()) path += '/';
    path += object->Name();
    if (visit(*object, path))
        for (GameObject* child : object->Children()) EachActiveObjectPath(child, path, visit);
    path.resize(parent_length);
}

}  // namespace vn
