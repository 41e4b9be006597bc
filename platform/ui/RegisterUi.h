#pragma once

namespace vn {

// Widgets, panels, tweens, buttons, anchors and scroll views, by the names scene files use.
void RegisterUiComponents();

}  // namespace vn
