#pragma once
#include <string>
#include <typeinfo>

#include "game/app/SingleInstance.h"
#include "game/app/Singleton.h"
#include "platform/core/Log.h"

namespace vn::AdExtension {

// A single-instance base that only finds: Instance() returns the known instance or the first T in
// the loaded scenes, and never makes one (unlike the application's own Singleton).
template <class T>
class Singleton : public SingleInstance<T> {
  public:
    static T* Instance() {
        if (T* found = SingleInstance<T>::Find()) return found;
        // The registered name of T (SingletonObjectName puts "__" before it).
        Log::Warn(SingletonObjectName(typeid(T)).substr(2) + " is nothing");
        return nullptr;
    }
};

}  // namespace vn::AdExtension
