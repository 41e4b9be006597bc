/*
 * Turns marked-up text into positioned quads in three stages: parsing into coloured glyphs, layout
 * into measured lines, and drawing of runs that share a colour. The first two stages are cached
 * and checked against the current fields on use, so callers may change those fields directly and
 * need not signal it. Drawing, PrintedSize and Lines share the one layout. Character limits,
 * alignment and tint are applied only while drawing, so changing them costs no new layout.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui/LineBreaks.h"

namespace vn {

namespace {

float AlignFactor(LabelAlignment alignment) {
    switch (alignment) {
        case LabelAlignment::Left:
            return 0;
        case LabelAlignment::Center:
            return 0.5f;
        case LabelAlignment::Right:
            return 1;
    }
    return 0;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

const std::vector<MarkupGlyph>& Label::Glyphs() const {
    // The text is a public field, so a stale parse is found by comparing with the copy parsed last
    // rather than by a setter.
    if (!parsed_once_ || parsed_text_ != text) {
        parsed_ = ParseMarkup(text);
        parsed_text_ = text;
        parsed_once_ = true;
    }
    return parsed_;
}

std::string Label::VisibleText() const {
    std::string out;
    for (const MarkupGlyph& g : Glyphs()) out += g.utf8;
    return out;
}

int Label::CharacterCount() const {
    const auto& glyphs = Glyphs();
    return int(
        std::count_if(glyphs.begin(), glyphs.end(), [](const MarkupGlyph& g) { return !g.line_break; }));
}

const Label::Layout& Label::LayOut(RenderBackend& backend) {
    const float wrap = size.x > 0 ? size.x : 0;
    Layout& l = layout_;
    // Every input that shapes the lines must be compared here and stored below; one left out would
    // keep an outdated layout in use. The backend counts too, since the measurements come from it.
    if (laid_out_ && l.text == text && l.font_size == font_size && l.spacing_x == spacing_x &&
        l.spacing_y == spacing_y && l.wrap == wrap && l.backend == &backend)
        return l;
    l = Layout{};
    l.text = text;
    l.font_size = font_size;
    l.spacing_x = spacing_x;
    l.spacing_y = spacing_y;
    l.wrap = wrap;
    l.backend = &backend;
    l.glyphs = Glyphs();
    l.advances.reserve(l.glyphs.size());
    for (const MarkupGlyph& g : l.glyphs) {
        const TextMetrics m = g.line_break ? TextMetrics{} : backend.MeasureText(g.utf8, font_size);
        l.advances.push_back(m.width);
        l.line_height = std::max(l.line_height, m.height);
    }
    // Where no glyph has a height, as in a text of line breaks alone, a space lends its own so
    // that blank lines still take up room.
    if (l.line_height <= 0) l.line_height = backend.MeasureText(" ", font_size).height;
    Wrap(l);
    const float n = float(l.lines.size());
    for (const Line& line : l.lines) l.printed.x = std::max(l.printed.x, line.width);
    // Spacing goes between lines only: three lines of 40 with spacing 5 print 3 * 40 + 2 * 5 = 130
    // high.
    l.printed.y = n > 0 ? n * l.line_height + (n - 1) * spacing_y : 0;
    laid_out_ = true;
    return l;
}

void Label::Wrap(Layout& l) const {
    if (l.glyphs.empty()) return;
    std::size_t first = 0;
    // Runs one step past the last glyph to close the final paragraph. For "a\n" the break at 1
    // closes [0, 1), then i = 2 closes the empty [2, 2), which becomes a blank line.
    for (std::size_t i = 0; i <= l.glyphs.size(); ++i) {
        if (i < l.glyphs.size() && !l.glyphs[i].line_break) continue;
        WrapParagraph(l, first, i);
        first = i + 1;
    }
}

void Label::WrapParagraph(Layout& l, std::size_t first, std::size_t end) const {
    auto is_space = [&](std::size_t i) { return l.glyphs[i].utf8 == " "; };
    auto emit = [&](std::size_t from, std::size_t to, bool wrapped) {
        while (wrapped && to > from && is_space(to - 1)) --to;  // a space at a wrap belongs to neither line
        Line line{from, to - from, 0};
        // The first character adds no spacing, so three advances of 10 with spacing 2 make 34, not
        // 36.
        for (std::size_t i = from; i < to; ++i) line.width += (i > from ? spacing_x : 0) + l.advances[i];
        l.lines.push_back(line);
    };
    // Without a wrap width the paragraph is one line; an empty paragraph also emits its line, of
    // zero width, to keep its place.
    if (l.wrap <= 0 || first == end) {
        emit(first, end, false);
        return;
    }
    std::vector<std::string> characters;
    characters.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) characters.push_back(l.glyphs[i].utf8);
    const std::vector<LineBreak> breaks = LineBreaks(characters);
    auto rank = [&](std::size_t i) { return breaks[i - first]; };

    std::size_t start = first;
    while (start < end) {
        // As many characters as fit, at least one.
        std::size_t fit = start + 1;
        float width = l.advances[start];
        // Spaces are taken even beyond the width because emit trims them at the wrap. With a wrap
        // of 100, advances of 30 and no spacing, three characters fit and a fourth would need 120.
        while (fit < end && (is_space(fit) || width + spacing_x + l.advances[fit] <= l.wrap)) {
            width += spacing_x + l.advances[fit];
            ++fit;
        }
        if (fit == end) {
            emit(start, end, false);
            return;
        }
        // The next line starts at the last gap that keeps phrases whole, else words, else at the last
        // one the rules allow, else (one unbreakable run wider than the line) where the width runs out.
        std::size_t next = 0;
        for (LineBreak wanted : {LineBreak::Phrase, LineBreak::Word, LineBreak::Character}) {
            // Searching back from fit finds the fullest line for each rank. A break at start would
            // make an empty line and loop forever, so i stays above it, which also lets 0 mean
            // that nothing was found.
            for (std::size_t i = fit; i > start && !next; --i)
                if (rank(i) == wanted) next = i;
            if (next) break;
        }
        if (!next) next = fit;
        emit(start, next, true);
        start = next;
        while (start < end && is_space(start)) ++start;
    }
}

Vec2 Label::PrintedSize(RenderBackend& backend) {
    return LayOut(backend).printed;
}

std::vector<std::string> Label::Lines(RenderBackend& backend) {
    const Layout& l = LayOut(backend);
    std::vector<std::string> out;
    for (const Line& line : l.lines) {
        std::string s;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) s += l.glyphs[i].utf8;
        out.push_back(std::move(s));
    }
    return out;
}

Vec2 Label::RectSize() const {
    // Uses the last layout without refreshing it, as no backend is at hand: an unset axis is 0
    // before the first layout and keeps the old printed size until a changed text is laid out
    // again.
    const Vec2 printed = laid_out_ ? layout_.printed : Vec2{};
    return {size.x > 0 ? size.x : printed.x, size.y > 0 ? size.y : printed.y};
}

void Label::Draw(RenderBackend& backend, const DrawState& state) {
    const Layout& l = LayOut(backend);
    DrawQuad base = BaseQuad(state);
    if (l.lines.empty() || base.color.a <= 0) return;

    const Vec3 position = transform().Position();
    const Vec3 lossy = transform().LossyScale();
    const Vec2 origin{position.x - state.view_offset.x, position.y - state.view_offset.y};
    const Vec2 scale{std::fabs(lossy.x), std::fabs(lossy.y)};
    // One quad per colour run (per character when spaced), placed in the label's own units about
    // its pivot, then scaled; every quad turns about the label's position so the block turns whole.
    // A run cut by max_characters still draws the whole run's text, revealed up to the last character
    // shown: typing reuses one texture per run instead of rendering a new one for every character.
    auto emit = [&](const std::string& run, std::size_t shown_bytes, Vec2 local, Color tint) {
        const TextMetrics m = backend.MeasureText(run, font_size);
        if (m.width <= 0 || m.height <= 0) return;
        // Measures the shown prefix as one string, and the min keeps the revealed part within the
        // full run's width.
        const float width =
            shown_bytes < run.size()
                ? std::min(m.width, backend.MeasureText(run.substr(0, shown_bytes), font_size).width)
                : m.width;
        if (width <= 0) return;
        DrawQuad q = base;
        q.texture = backend.TextTexture(run, font_size);
        q.color = Multiply(tint, base.color);
        // The texture window shrinks with the quad so the glyphs are cut, not squeezed: 50 shown
        // of a 100 wide run halves both.
        q.uv.w *= width / m.width;
        q.dst = {origin.x + local.x * scale.x, origin.y + local.y * scale.y, width * scale.x,
                 m.height * scale.y};
        // The label's position as a fraction of this quad, which may lie outside 0 to 1: a quad
        // starting 20 to the right and 40 wide gets -0.5.
        q.pivot = {(origin.x - q.dst.x) / q.dst.w, (origin.y - q.dst.y) / q.dst.h};
        backend.Draw(q);
    };

    const Vec2 box = RectSize();
    const float left = -pivot.x * box.x;
    const float bottom = -pivot.y * box.y;
    // Spare height is split by the pivot. For a box of 100, a print of 40 and pivot 0.5, bottom is
    // -50 and top is -50 + 40 + 30 = 20, so the text spans 20 to -20; pivot 1 puts it against the
    // box's top.
    const float top = bottom + l.printed.y + (box.y - l.printed.y) * pivot.y;
    const float align = AlignFactor(alignment);
    int shown = 0;
    const bool capped = max_characters >= 0;
    for (std::size_t n = 0; n < l.lines.size(); ++n) {
        if (capped && shown >= max_characters) break;
        const Line& line = l.lines[n];
        const float y = top - float(n) * (l.line_height + spacing_y) - l.line_height;
        float x = left + (box.x - line.width) * align;
        std::string run;
        std::size_t run_shown = 0;  // bytes of the run shown
        float run_x = x;
        Color run_color;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            const MarkupGlyph& g = l.glyphs[i];
            const bool visible = !capped || shown < max_characters;
            // A run is drawn as a single string in one tint, so it has to end at a colour change,
            // and at each character when spacing must go between them.
            if (!run.empty() && (spacing_x != 0 || !(g.color == run_color))) {
                emit(run, run_shown, {run_x, y}, run_color);
                run.clear();
            }
            if (run.empty()) {
                // A run that would begin beyond the cap is not drawn, but one already begun goes
                // on collecting hidden glyphs. With "abc" and a cap of 2, emit gets "abc" with 2
                // bytes shown, so the run's string stays the same as the cap grows.
                if (!visible) break;
                run_x = x;
                run_color = g.color;
                run_shown = 0;
            }
            run += g.utf8;
            if (visible) {
                run_shown = run.size();
                ++shown;
            }
            x += l.advances[i] + spacing_x;
        }
        if (!run.empty()) emit(run, run_shown, {run_x, y}, run_color);
    }
}

}  // namespace vn
