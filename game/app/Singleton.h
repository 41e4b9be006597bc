#pragma once
#include <cassert>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace vn {

// "__" + the registered component name of the type (the C++ name when it is not registered).
std::string SingletonObjectName(const std::type_info& type);

// One live instance per manager class T (T derives from Singleton<T>). The instance is held as a
// Ref, so once its object is gone the next Instance() searches the scenes again.
template <class T>
class Singleton : public Component {
  public:
    // The instance: the one already known, else the first live T in the loaded scenes, else a new
    // persistent object "__<T>" carrying a new T. Never none while an engine runs.
    static T* Instance() {
        if (T* known = Live(instance.Get())) return known;
        SceneManager* scenes = SceneManager::Current();
        assert(scenes && "Instance() needs a running engine");
        if (!scenes) return nullptr;
        for (T* found : scenes->FindObjectsOfType<T>()) {
            if (Live(found)) {
                instance = found;
                return found;
            }
        }
        auto object = std::make_unique<GameObject>(SingletonObjectName(typeid(T)));
        T* created = object->template AddComponent<T>();
        // Known before its Awake runs, so its own keep-one-instance step sees itself.
        instance = created;
        scenes->PersistentScene()->AddRoot(std::move(object));
        return created;
    }

    // Registers this object as the instance (true), or destroys it as a duplicate (false).
    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        T* current = Live(instance.Get());
        if (!current) {
            instance = self;
            return true;
        }
        if (current == self) return true;
        if (SceneManager* scenes = SceneManager::Current()) scenes->Destroy(Owner());
        return false;
    }

  protected:
    static inline Ref<T> instance;

  private:
    static T* Live(T* candidate) {
        return candidate && candidate->Owner() && !candidate->Owner()->IsDestroyed() ? candidate : nullptr;
    }
};

}  // namespace vn
