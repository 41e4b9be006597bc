#include "platform/render/FontSet.h"

#include "platform/core/Log.h"

namespace vn {

namespace {

constexpr const char* kWantedFamily = "Noto Sans CJK JP";

}  // namespace

FontSet::FontSet() {
    std::string error;
    font_ = FindCjkFont(error);
    if (!font_) {
        Log::Error("render: no CJK font (" + error + "); text is not drawn");
        return;
    }
    if (!font_->family.empty() && font_->family.find(kWantedFamily) == std::string::npos)
        Log::Warn("render: fontconfig has no " + std::string(kWantedFamily) + ", using " + font_->family +
                  " (" + font_->path + "); Japanese may show as boxes");
}

TTF_Font* FontSet::Font(int size) {
    if (!font_ || size <= 0) return nullptr;
    if (auto it = by_size_.find(size); it != by_size_.end()) return it->second.get();
    if (failed_sizes_.contains(size)) return nullptr;
    FontPtr font(TTF_OpenFontIndex(font_->path.c_str(), size, font_->face));
    if (!font) {
        Log::Error("render: cannot open font " + font_->path + " at size " + std::to_string(size) + ": " +
                   TTF_GetError());
        failed_sizes_.insert(size);
        return nullptr;
    }
    return by_size_.emplace(size, std::move(font)).first->second.get();
}

TextMetrics FontSet::Measure(const std::string& utf8, int size) {
    TTF_Font* font = Font(size);
    if (!font) return {};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) {
        Log::Warn("render: cannot measure text \"" + utf8 + "\": " + TTF_GetError());
        return {};
    }
    return {float(w), float(h)};
}

SurfacePtr FontSet::Render(const std::string& utf8, int size) {
    TTF_Font* font = Font(size);
    if (!font || utf8.empty()) return nullptr;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) Log::Warn("render: cannot render text \"" + utf8 + "\": " + TTF_GetError());
    return surface;
}

}  // namespace vn
