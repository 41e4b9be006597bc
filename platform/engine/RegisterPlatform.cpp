/*
 * Gathers the physics, input and UI registration calls, in that order, behind one function.
 */
#include "platform/engine/RegisterPlatform.h"

#include "platform/input/RegisterInput.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/ui/RegisterUi.h"

namespace vn {

void RegisterPlatformComponents() {
    RegisterPhysicsComponents();
    RegisterInputComponents();
    RegisterUiComponents();
}

}  // namespace vn
