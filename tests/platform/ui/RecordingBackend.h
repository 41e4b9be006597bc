#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace vn::test {

// Passes everything to a real backend and keeps what was drawn, with the text behind each text
// texture, so a test can read a label's runs back.
class RecordingBackend : public RenderBackend {
  public:
    explicit RecordingBackend(RenderBackend& real) : real_(real) {}

    struct Drawn {
        DrawQuad quad;
        std::string text;  // empty for pictures and flat rectangles
    };
    std::vector<Drawn> drawn;

    TextureId LoadTexture(const std::string& path) override {
        loads.push_back(path);
        return real_.LoadTexture(path);
    }
    Vec2 TextureSize(TextureId id) const override { return real_.TextureSize(id); }
    TextMetrics MeasureText(const std::string& utf8, int font_size) override {
        return real_.MeasureText(utf8, font_size);
    }
    TextureId TextTexture(const std::string& utf8, int font_size) override {
        const TextureId id = real_.TextTexture(utf8, font_size);
        texts_[id] = utf8;
        return id;
    }
    void BeginFrame(Color clear) override {
        drawn.clear();
        real_.BeginFrame(clear);
    }
    void Draw(const DrawQuad& quad) override {
        auto it = texts_.find(quad.texture);
        drawn.push_back({quad, it == texts_.end() ? std::string() : it->second});
        real_.Draw(quad);
    }
    void EndFrame() override { real_.EndFrame(); }
    bool SaveScreenshot(const std::string& png_path) override { return real_.SaveScreenshot(png_path); }
    bool Draws() const override { return real_.Draws(); }
    Vec2 WindowToLogical(float x, float y) const override { return real_.WindowToLogical(x, y); }

    std::vector<std::string> loads;

  private:
    RenderBackend& real_;
    std::map<TextureId, std::string> texts_;
};

}  // namespace vn::test
