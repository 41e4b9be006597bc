#pragma once

namespace vn {

void RegisterAdComponents();

}  // namespace vn
