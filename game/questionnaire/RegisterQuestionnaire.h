#pragma once

namespace vn {

void RegisterQuestionnaireComponents();

}  // namespace vn
