#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace vn {

// Keeps one live instance of a component class T (T derives from a class built on this one). The
// instance is held as a Ref, so once its object is gone the next Find() searches the scenes again.
// What to do when there is none is the deriving class's choice.
template <class T>
class SingleInstance : public Component {
  public:
    // The instance already known, else the first live T in the loaded scenes, else none.
    static T* Find() {
        if (T* known = Live(instance.Get())) return known;
        if (SceneManager* scenes = SceneManager::Current())
            for (T* found : scenes->FindObjectsOfType<T>())
                if (Live(found)) {
                    instance = found;
                    return found;
                }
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

}  // namespace vn
