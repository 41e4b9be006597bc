/*
 * Sorts a component by its dynamic type into a set of kind bits and finds which registered fields
 * of that type hold plain values that can be written. Both public functions look the type up in a
 * static map and, on a miss, have a helper work out the answer from the component at hand and keep
 * it for the rest of the run.
 */
#include "apps/explore/ComponentKinds.h"

#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "game/data/QueryManager.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameManager.h"
#include "game/engine/ItemManager.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/StoryText.h"
#include "game/engine/UpscreenManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Tweener.h"

namespace vn {

namespace {

// Tests every kind instead of stopping at the first match, as the bits add up: a type deriving
// from both Sprite and Label would get 1 | 2 = 3. A dynamic_cast also matches subclasses. Zero
// means none of the kinds.
unsigned KindOfType(const Component& c) {
    unsigned kind = 0;
    if (dynamic_cast<const Sprite*>(&c)) kind |= ComponentKinds::kSprite;
    if (dynamic_cast<const Label*>(&c)) kind |= ComponentKinds::kLabel;
    if (dynamic_cast<const Collider*>(&c) || dynamic_cast<const Collider2D*>(&c))
        kind |= ComponentKinds::kCollider;
    if (dynamic_cast<const SpriteAnimator*>(&c)) kind |= ComponentKinds::kAnimator;
    if (dynamic_cast<const Tweener*>(&c)) kind |= ComponentKinds::kTweener;
    if (dynamic_cast<const StoryText*>(&c)) kind |= ComponentKinds::kStoryText;
    if (dynamic_cast<const GameManager*>(&c)) kind |= ComponentKinds::kGameManager;
    if (dynamic_cast<const ItemManager*>(&c)) kind |= ComponentKinds::kItemManager;
    if (dynamic_cast<const UpscreenManager*>(&c)) kind |= ComponentKinds::kUpscreenManager;
    if (dynamic_cast<const ScreenManager*>(&c)) kind |= ComponentKinds::kScreenManager;
    if (dynamic_cast<const BtnManager*>(&c)) kind |= ComponentKinds::kBtnManager;
    if (dynamic_cast<const QueryManager*>(&c)) kind |= ComponentKinds::kQueryManager;
    return kind;
}

std::vector<const FieldInfo*> ValueFieldsOfType(const Component& c) {
    static const std::set<std::string> kinds = {"int",  "bool",      "float",      "string",
                                                "enum", "list<int>", "list<bool>", "list<string>"};
    std::vector<const FieldInfo*> fields;
    // The pointers collected below go into the registry's own field list, which must stay in place
    // as long as they are used.
    const ComponentType* type = ComponentRegistry::Instance().Find(std::type_index(typeid(c)));
    if (!type) return fields;
    for (const FieldInfo& field : type->fields)
        if (kinds.count(field.kind) && field.write) fields.push_back(&field);
    return fields;
}

}  // namespace

// Keyed by the type's identity: one binary, nothing loaded later, so each type has one type_info
// (a type_index would hash and compare the names).
unsigned ComponentKinds::Of(const Component& component) {
    static std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(component);
    const auto it = known.find(type);
    if (it != known.end()) return it->second;
    return known.emplace(type, KindOfType(component)).first->second;
}

// The reference stays good when later types are added, as an unordered_map does not move its
// elements when it grows. An empty list is kept as well, so a type must be registered before its
// first look-up here.
const std::vector<const FieldInfo*>& ComponentKinds::ValueFields(const Component& component) {
    static std::unordered_map<const std::type_info*, std::vector<const FieldInfo*>> known;
    const std::type_info* type = &typeid(component);
    const auto it = known.find(type);
    if (it != known.end()) return it->second;
    return known.emplace(type, ValueFieldsOfType(component)).first->second;
}

}  // namespace vn
