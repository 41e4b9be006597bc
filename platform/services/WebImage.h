#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace vn {

// A picture of a web page, drawn from the file it was downloaded to and fitted inside the rect;
// until it is there (or when it never comes) a flat box in the widget's colour keeps its place.
class WebImage : public Widget {
  public:
    std::string file;  // absolute path; empty while downloading

    void Draw(RenderBackend& backend, const DrawState& state) override;
};

}  // namespace vn
