#pragma once

namespace vn {

// Registers the component types of sharing, the review and report links and screenshots.
void RegisterSocialComponents();

}  // namespace vn
