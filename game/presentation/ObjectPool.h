#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/app/Singleton.h"

namespace vn {

// Recycles short-lived effect objects: idle copies of a template are reused before new ones are
// made, and every `interval` seconds each template's list is trimmed to `期待値` idle copies.
class ObjectPool : public Singleton<ObjectPool> {
  public:
    int 最大値 = 30;
    int 期待値 = 20;
    float interval = 60;
    std::map<std::uint64_t, std::vector<Ref<GameObject>>> pooledObjects;

    int MaxCount() const { return 最大値; }
    int PrepareCount() const { return 期待値; }

    // Without a position the template's own position and local rotation; without a rotation none.
    GameObject* GetPooledObject(const GameObject* original);
    GameObject* GetPooledObject(const GameObject* original, Vec3 position);
    GameObject* GetPooledObject(const GameObject* original, Vec3 position, Vec3 rotation);
    void ReleasePooledObject(GameObject* object, bool to_pool);

    void PoolCheck();
    void RemoveObjectCheck() { PoolCheck(); }
    // One trimming pass over every list.
    void Trim();

    void Start() override { PoolCheck(); }

  private:
    Task TrimForever();
    static std::uint64_t Key(const GameObject* original);
};

}  // namespace vn
