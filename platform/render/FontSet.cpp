#include "platform/render/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace vn {

namespace {

constexpr const char* kWantedFamily = "Noto Sans CJK JP";
// Hinted as FreeType does by default, for shaping and rasterising alike, so advances match the pixels.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// 26.6 fixed point to whole pixels.
// The font problems already told: a drawing backend opens the fonts again beside the layout's, and
// one missing font is one log line.
void TellOnce(Log::Level level, const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> told;
    std::lock_guard lock(mutex);
    if (told.insert(line).second) Log::Write(level, line);
}

int Floor26(FT_Pos v) {
    return int((v & -64) / 64);
}
int Ceil26(FT_Pos v) {
    return Floor26(v + 63);
}

FT_Library Library(void* p) {
    return static_cast<FT_Library>(p);
}

// A glyph's pixel box relative to its pen position (top = rows above the baseline).
struct GlyphBox {
    int left = 0, top = 0, width = 0, rows = 0;
};

// Where one shaped glyph goes, in 26.6 from the line's top-left.
struct PlacedGlyph {
    FT_UInt index = 0;
    FT_Pos x = 0, y = 0;
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    int width = 0, height = 0;
    int x_start = 0, y_start = 0;  // shift for glyphs reaching left of or above the line's box
};

}  // namespace

struct FontSet::Face {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int ascent = 0;  // pixels above the baseline
    int height = 0;  // ascent plus descent: every line is at least this tall
    std::unordered_map<FT_UInt, GlyphBox> boxes;

    ~Face() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }

    // Loads a glyph into the face's slot; false when FreeType cannot.
    bool Load(FT_UInt index) { return FT_Load_Glyph(face, index, kLoadFlags) == 0; }

    GlyphBox Box(FT_UInt index) {
        if (auto it = boxes.find(index); it != boxes.end()) return it->second;
        GlyphBox box;
        if (Load(index)) {
            const FT_GlyphSlot slot = face->glyph;
            box = {slot->bitmap_left, slot->bitmap_top, int(slot->bitmap.width), int(slot->bitmap.rows)};
            if (box.left == 0 && box.top == 0 && box.width == 0 && box.rows == 0) {
                const FT_Glyph_Metrics& m = slot->metrics;
                const int min_x = Floor26(m.horiBearingX);
                const int max_y = Floor26(m.horiBearingY);
                box = {min_x, max_y, Ceil26(m.horiBearingX + m.width) - min_x, Ceil26(m.height)};
            }
        }
        return boxes.emplace(index, box).first->second;
    }

    // Shapes one line left to right and finds the box its glyphs cover; the line is never lower than
    // the font's height, so lines of one size stack evenly.
    Line Shape(const std::string& utf8) {
        Line line;
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_add_utf8(buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
        hb_shape(shaper, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        FT_Pos pen_x = 0, pen_y = 0;
        int min_x = 0, max_x = 0, min_y = 0, max_y = height;
        for (unsigned g = 0; g < count; ++g) {
            const PlacedGlyph placed{info[g].codepoint, pen_x + pos[g].x_offset,
                                     pen_y + FT_Pos(ascent) * 64 - pos[g].y_offset};
            pen_x += pos[g].x_advance;
            pen_y += pos[g].y_advance;
            const GlyphBox box = Box(placed.index);
            const int left = Floor26(placed.x) + box.left;
            const int top = Floor26(placed.y) - box.top;
            min_x = std::min(min_x, left);
            max_x = std::max(max_x, left + box.width);
            min_y = std::min(min_y, top);
            max_y = std::max(max_y, top + box.rows);
            line.glyphs.push_back(placed);
        }
        hb_buffer_destroy(buffer);
        // A line of spaces still takes the room its advances do.
        max_x = std::max(max_x, Floor26(pen_x));
        line.width = max_x - min_x;
        line.height = max_y - min_y;
        line.x_start = -min_x;
        line.y_start = -min_y;
        return line;
    }
};

FontSet::FontSet() {
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library)) {
        Log::Error("render: FreeType does not start (error " + std::to_string(error) +
                   "); text is not drawn");
        return;
    }
    library_ = library;
    std::string error;
    font_ = FindCjkFont(error);
    if (!font_) {
        TellOnce(Log::Level::Error, "render: no CJK font (" + error + "); text is not drawn");
        return;
    }
    if (!font_->family.empty() && font_->family.find(kWantedFamily) == std::string::npos)
        TellOnce(Log::Level::Warn, "render: fontconfig has no " + std::string(kWantedFamily) + ", using " +
                                       font_->family + " (" + font_->path + "); Japanese may show as boxes");
}

FontSet::~FontSet() {
    by_size_.clear();
    if (library_) FT_Done_FreeType(Library(library_));
}

FontSet::Face* FontSet::FaceAt(int size) {
    if (!font_ || !library_ || size <= 0) return nullptr;
    if (auto it = by_size_.find(size); it != by_size_.end()) return it->second.get();
    if (failed_sizes_.contains(size)) return nullptr;
    auto face = std::make_unique<Face>();
    FT_Error error = FT_New_Face(Library(library_), font_->path.c_str(), font_->face, &face->face);
    if (!error) {
        // Prefer the full Unicode map where the font has one, as the CJK fonts do.
        for (int i = 0; i < face->face->num_charmaps; ++i) {
            const FT_CharMap map = face->face->charmaps[i];
            if (map->platform_id == 3 && map->encoding_id == 10) {
                FT_Set_Charmap(face->face, map);
                break;
            }
        }
        // A size in points at 72 dpi: one point a pixel.
        error = FT_Set_Char_Size(face->face, 0, FT_F26Dot6(size) * 64, 0, 0);
    }
    if (!error) face->shaper = hb_ft_font_create(face->face, nullptr);
    if (error || !face->shaper) {
        Log::Error("render: cannot open font " + font_->path + " at size " + std::to_string(size) +
                   " (FreeType error " + std::to_string(error) + ")");
        failed_sizes_.insert(size);
        return nullptr;
    }
    hb_ft_font_set_load_flags(face->shaper, kLoadFlags);
    const FT_Fixed scale = face->face->size->metrics.y_scale;
    face->ascent = Ceil26(FT_MulFix(face->face->ascender, scale));
    face->height = Ceil26(FT_MulFix(face->face->ascender - face->face->descender, scale));
    return by_size_.emplace(size, std::move(face)).first->second.get();
}

TextMetrics FontSet::Measure(const std::string& utf8, int size) {
    Face* face = FaceAt(size);
    if (!face) return {};
    const Line line = face->Shape(utf8);
    return {float(line.width), float(line.height)};
}

TextPixels FontSet::Render(const std::string& utf8, int size) {
    Face* face = FaceAt(size);
    if (!face || utf8.empty()) return {};
    const Line line = face->Shape(utf8);
    TextPixels out;
    if (line.width <= 0 || line.height <= 0) return out;
    out.width = line.width;
    out.height = line.height;
    out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 255);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 0;
    bool failed = false;
    for (const PlacedGlyph& glyph : line.glyphs) {
        if (!face->Load(glyph.index) || FT_Render_Glyph(face->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            failed = true;
            continue;
        }
        const FT_GlyphSlot slot = face->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int left = line.x_start + Floor26(glyph.x) + slot->bitmap_left;
        const int top = line.y_start + Floor26(glyph.y) - slot->bitmap_top;
        for (int row = 0; row < int(bitmap.rows); ++row) {
            const int y = top + row;
            if (y < 0 || y >= out.height) continue;
            const unsigned char* src = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
            for (int col = 0; col < int(bitmap.width); ++col) {
                const int x = left + col;
                if (x < 0 || x >= out.width) continue;
                const std::uint8_t coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                                  ? ((src[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0)
                                                  : src[col];
                // Where glyphs overlap, their coverages are combined bit by bit: the look text had
                // when SDL_ttf drew it, pixel for pixel.
                std::uint8_t& alpha =
                    out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4 + 3];
                alpha |= coverage;
            }
        }
    }
    if (failed) Log::Warn("render: some glyphs of \"" + utf8 + "\" cannot be rasterised");
    return out;
}

}  // namespace vn
