#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/LabelMarkup.h"
#include "platform/ui/UiCodecs.h"
#include "platform/ui/Widget.h"

namespace vn {

enum class LabelAlignment { Left, Center, Right };

inline std::span<const EnumName<LabelAlignment>> Names(LabelAlignment) {
    static constexpr std::array<EnumName<LabelAlignment>, 3> names{{{LabelAlignment::Left, "left"},
                                                                    {LabelAlignment::Center, "center"},
                                                                    {LabelAlignment::Right, "right"}}};
    return names;
}
template <>
struct FieldCodec<LabelAlignment> : NamedEnumCodec<LabelAlignment> {};

// Text in the CJK font with inline colour markup ("[ff0000]赤[-]"), explicit line breaks, wrapping
// within `size.x` when it is set (between phrases, by the kinsoku rules: see LineBreaks), and a cap on
// the characters shown for typing effects. A size left at 0 takes the printed size of the text.
class Label : public Widget {
  public:
    Label() { size = {0, 0}; }

    std::string text;
    int font_size = 32;
    LabelAlignment alignment = LabelAlignment::Left;
    float spacing_x = 0;      // between characters
    float spacing_y = 0;      // between lines
    int max_characters = -1;  // code points shown, markup and line breaks not counted; < 0 shows all

    void SetText(std::string value) { text = std::move(value); }
    void SetMaxCharacters(int count) { max_characters = count; }
    // The text without markup, all of it, whatever max_characters shows.
    std::string VisibleText() const;
    // Code points that max_characters counts: every visible one except the line breaks.
    int CharacterCount() const;

    Vec2 PrintedSize(RenderBackend& backend);
    std::vector<std::string> Lines(RenderBackend& backend);  // the text of each laid-out line

    Vec2 RectSize() const override;
    void Draw(RenderBackend& backend, const DrawState& state) override;

  private:
    struct Line {
        std::size_t first = 0, count = 0;  // glyph range, the line break excluded
        float width = 0;
    };
    struct Layout {
        std::string text;
        int font_size = 0;
        float spacing_x = 0, spacing_y = 0, wrap = 0;
        const RenderBackend* backend = nullptr;
        std::vector<MarkupGlyph> glyphs;
        std::vector<float> advances;
        std::vector<Line> lines;
        float line_height = 0;
        Vec2 printed;
    };
    const std::vector<MarkupGlyph>& Glyphs() const;
    const Layout& LayOut(RenderBackend& backend);
    void Wrap(Layout& layout) const;
    // Lays out glyphs [first, end), one paragraph without line breaks.
    void WrapParagraph(Layout& layout, std::size_t first, std::size_t end) const;

    mutable std::string parsed_text_;
    mutable std::vector<MarkupGlyph> parsed_;
    mutable bool parsed_once_ = false;
    Layout layout_;
    bool laid_out_ = false;
};

}  // namespace vn
