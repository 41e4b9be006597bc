#pragma once

namespace vn {

// The stage controllers: the prologue and the stage scripts.
void RegisterStageComponents();

}  // namespace vn
