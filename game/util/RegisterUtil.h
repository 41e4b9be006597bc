#pragma once

namespace vn {

// The helper components: ObjectLiner, AddEventDelegate, RepeatButton, UIButtonActive, Test.
void RegisterUtilComponents();

}  // namespace vn
