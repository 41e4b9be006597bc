#pragma once
#include <string>
#include <typeinfo>

#include "game/app/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace vn::AdExtension {

// A single-instance base that only finds: Instance() returns the known instance or the first T in
// the loaded scenes, and never makes one (unlike the application's own Singleton).
template <class T>
class Singleton : public Component {
  public:
    static T* Instance() {
        if (T* known = Live(instance.Get())) return known;
        SceneManager* scenes = SceneManager::Current();
        if (scenes)
            for (T* found : scenes->FindObjectsOfType<T>())
                if (Live(found)) {
                    instance = found;
                    return found;
                }
        // The registered name of T (SingletonObjectName puts "__" before it).
        Log::Warn(SingletonObjectName(typeid(T)).substr(2) + " is nothing");
        return nullptr;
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

}  // namespace vn::AdExtension
