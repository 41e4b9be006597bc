#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

class GameObject;

// Opens the maker's Twitter or LINE page. `snstype` and `myBtn` are scene data its operations do
// not read.
class orvSns : public Component {
  public:
    std::string snstype;
    Ref<GameObject> myBtn;

    void twitter_open();
    void line_open();
};

}  // namespace vn
