#pragma once
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/SceneFixture.h"

namespace vn::test {

// An engine with a scene made in code and the info lines logged since the start of the test.
class PresentationTest : public SceneFixture {
  protected:
    PresentationTest() : SceneFixture("PresentationTest") {}
};

}  // namespace vn::test
