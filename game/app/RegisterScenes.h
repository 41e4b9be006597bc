#pragma once

namespace vn {

// The scene registry's components: SceneMerge and StageManager.
void RegisterSceneComponents();

}  // namespace vn
