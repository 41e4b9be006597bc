#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/render/FontLocator.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextPixels.h"

namespace vn {

// The CJK font opened once per pixel size, shaped with HarfBuzz and rasterised with FreeType. A line
// is laid out the same way whether it is only measured or also made into pixels, so layout does not
// depend on whether a backend draws. Without a font every measure is zero and nothing renders:
// labels collapse, the game runs on.
class FontSet {
  public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool Available() const { return font_.has_value(); }
    TextMetrics Measure(const std::string& utf8, int size);
    // White text on transparent, to be tinted at draw; empty (and one log line per size) on failure.
    TextPixels Render(const std::string& utf8, int size);

    struct Face;  // one size of the font: FreeType's face and HarfBuzz's font over it

  private:
    Face* FaceAt(int size);

    std::optional<FontFile> font_;
    void* library_ = nullptr;  // FT_Library, kept out of this header
    std::map<int, std::unique_ptr<Face>> by_size_;
    std::set<int> failed_sizes_;
};

}  // namespace vn
