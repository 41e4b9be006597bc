/*
 * Hands out copies of a template and takes them back by deactivating them. A copy stays in its
 * template's list while in use, and being inactive is what marks it as free. Start launches a
 * coroutine that trims at once and then after each interval.
 */
#include "game/presentation/ObjectPool.h"

#include <algorithm>

#include "platform/core/SceneManager.h"

namespace vn {

std::uint64_t ObjectPool::Key(const GameObject* original) {
    // Slot in the high half, generation in the low: slot 3, generation 2 gives 0x300000002. A new
    // object in a reused slot thus gets its own list.
    return (std::uint64_t(original->SlotIndex()) << 32) | original->Generation();
}

GameObject* ObjectPool::GetPooledObject(const GameObject* original) {
    if (!original) return nullptr;
    return GetPooledObject(original, original->transform.Position(), original->transform.LocalEuler());
}

GameObject* ObjectPool::GetPooledObject(const GameObject* original, Vec3 position) {
    return GetPooledObject(original, position, Vec3{});
}

GameObject* ObjectPool::GetPooledObject(const GameObject* original, Vec3 position, Vec3 rotation) {
    SceneManager* scenes = SceneManager::Current();
    if (!original || !scenes) return nullptr;
    auto& list = pooledObjects[Key(original)];
    // Copies can be destroyed elsewhere, for example with their parent; dropping them first lets
    // the loop use each pointer unchecked.
    std::erase_if(list, [](const Ref<GameObject>& o) { return !o || o->IsDestroyed(); });
    for (const auto& ref : list) {
        GameObject* o = ref.Get();
        if (o->ActiveInHierarchy()) continue;
        o->transform.SetPosition(position);
        o->transform.SetLocalEuler(rotation);
        o->SetActive(true);
        return o;
    }
    GameObject* copy = scenes->Instantiate(*original, Owner());
    copy->transform.SetPosition(position);
    copy->transform.SetLocalEuler(rotation);
    copy->SetActive(true);
    list.emplace_back(copy);
    return copy;
}

void ObjectPool::ReleasePooledObject(GameObject* object, bool to_pool) {
    if (!object) return;
    object->SetActive(false);
    // Without to_pool the copy keeps its parent but is still listed and can be reused.
    if (to_pool) object->SetParent(Owner(), true);
}

void ObjectPool::PoolCheck() {
    StartTask(TrimForever(), "ObjectPool.PoolCheck");
}

Task ObjectPool::TrimForever() {
    for (;;) {
        Trim();
        co_await WaitSeconds(interval);
    }
}

void ObjectPool::Trim() {
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return;
    for (auto& [key, list] : pooledObjects) {
        std::erase_if(list, [](const Ref<GameObject>& o) { return !o || o->IsDestroyed(); });
        // Active copies count too. With 25 listed and a target of 20 the excess is 5; if just 3
        // are idle, those go and 22 remain.
        int excess = int(list.size()) - 期待値;
        if (excess <= 0) continue;
        // Iterates over a copy, since erasing from the list would invalidate its iterators.
        const std::vector<Ref<GameObject>> snapshot = list;
        for (const auto& ref : snapshot) {
            if (excess == 0) break;
            GameObject* o = ref.Get();
            if (!o || o->ActiveSelf()) continue;
            scenes->Destroy(o);
            std::erase(list, ref);
            --excess;
        }
    }
}

}  // namespace vn
