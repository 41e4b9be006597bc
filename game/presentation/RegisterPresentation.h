#pragma once

namespace vn {

// The fades, the object pool, the pooled effects and the picture switchers.
void RegisterPresentationComponents();

}  // namespace vn
