/*
 * Adds the Crypt component type to the shared component registry by name.
 */
#include "game/data/RegisterData.h"

#include "game/data/Crypt.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterDataComponents() {
    ComponentRegistry::Instance().Register<Crypt>("Crypt");
}

}  // namespace vn
