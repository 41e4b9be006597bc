#pragma once

namespace vn {

// The hint menu, its model and the packaged hint texts.
void RegisterHintComponents();

}  // namespace vn
