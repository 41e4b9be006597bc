#pragma once
#include <cassert>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/app/SingleInstance.h"

namespace vn {

// "__" + the registered component name of the type (the C++ name when it is not registered).
std::string SingletonObjectName(const std::type_info& type);

// One live instance per manager class T (T derives from Singleton<T>), made when first asked for.
template <class T>
class Singleton : public SingleInstance<T> {
  public:
    // The instance: the one already known, else the first live T in the loaded scenes, else a new
    // persistent object "__<T>" carrying a new T. Never none while an engine runs.
    static T* Instance() {
        if (T* found = SingleInstance<T>::Find()) return found;
        SceneManager* scenes = SceneManager::Current();
        assert(scenes && "Instance() needs a running engine");
        if (!scenes) return nullptr;
        auto object = std::make_unique<GameObject>(SingletonObjectName(typeid(T)));
        T* created = object->template AddComponent<T>();
        // Known before its Awake runs, so its own keep-one-instance step sees itself.
        SingleInstance<T>::instance = created;
        scenes->PersistentScene()->AddRoot(std::move(object));
        return created;
    }
};

}  // namespace vn
