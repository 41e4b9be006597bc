#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/render/FontLocator.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlPtr.h"

namespace vn {

// The CJK font opened once per point size. Without a font every measure is zero and nothing renders:
// labels collapse, the game runs on.
class FontSet {
  public:
    FontSet();

    bool Available() const { return font_.has_value(); }
    TextMetrics Measure(const std::string& utf8, int size);
    // White text on transparent, to be tinted at draw; null (and one log line per size) on failure.
    SurfacePtr Render(const std::string& utf8, int size);

  private:
    TTF_Font* Font(int size);

    std::optional<FontFile> font_;
    std::map<int, FontPtr> by_size_;
    std::set<int> failed_sizes_;
};

}  // namespace vn
