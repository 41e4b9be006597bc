#include "platform/input/RegisterInput.h"

#include "platform/core/Registry.h"
#include "platform/input/Camera.h"

namespace vn {

// Both fields optional, false by default.
void RegisterInputComponents() {
    ComponentRegistry::Instance()
        .Register<Camera>("Camera")
        .Field("is_main", &Camera::is_main)
        .Field("is_ui", &Camera::is_ui);
}

}  // namespace vn
