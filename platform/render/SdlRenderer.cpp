/*
 * Draws logical-screen quads through one SDL renderer, flipping y because SDL counts from the top.
 * A frame starts with a clear, which also rolls over the record of picture sizes; each Draw then
 * culls, picks a texture and issues the copies. An unturned SVG shown whole and at rest is copied
 * at exact output pixels, while one changing size is filtered. Pictures and text are cached, and
 * without a renderer only their sizes are kept.
 */
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/QuadBounds.h"
#include "platform/render/QuadPieces.h"

namespace vn {

namespace {

// Clamps first, so a colour past 1 saturates instead of wrapping; 0.5 gives 127.5, rounded to 128.
Uint8 ToByte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Rounds outwards so no partly covered pixel is lost, and flips y: {10.5, 100, 20, 50} gives left
// 10, width 21, top 1130 and height 50.
SDL_Rect ToSdlRect(const RectF& r) {
    const int left = int(std::floor(r.x));
    const int right = int(std::ceil(r.x + r.w));
    const int top = int(std::floor(float(kLogicalHeight) - (r.y + r.h)));
    const int bottom = int(std::ceil(float(kLogicalHeight) - r.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

SdlRenderer::SdlRenderer(std::size_t text_cache_entries, std::optional<SdlContext> video)
    : video_(std::move(video)), text_(text_cache_entries) {
    if (!image_.Error().empty()) Log::Warn("render: SDL_image: " + image_.Error());
}

void SdlRenderer::Attach(WindowPtr window, SurfacePtr surface, RendererPtr renderer) {
    window_ = std::move(window);
    surface_ = std::move(surface);
    renderer_ = std::move(renderer);
}

// Call it straight after the SDL call it reports, before another replaces SDL_GetError. Names are
// remembered for the renderer's life, so the same function failing elsewhere stays quiet. Callers
// pass -1 where SDL signalled failure with a null pointer.
bool SdlRenderer::Check(int result, const char* call) {
    if (result == 0) return true;
    if (failed_calls_.insert(call).second)
        Log::Error(std::string("render: ") + call + " failed: " + SDL_GetError());
    return false;
}

TextureId SdlRenderer::LoadTexture(const std::string& path) {
    // The 0 of an earlier failure is found here too, so a bad file is neither read nor logged
    // again.
    if (auto it = by_path_.find(path); it != by_path_.end()) return it->second;
    std::string error;
    ImageFile image = LoadPicture(path, error);
    TextureId id = 0;
    if (!image.pixels && !image.svg) {
        Log::Warn("render: cannot load picture " + path + ": " + error);
    } else if (!Draws()) {
        // Layout needs the size even when no pixels are made.
        id = textures_.Add(nullptr, image.size);
    } else if (!image.pixels) {
        // Rasterised when first drawn, at the size it is drawn.
        id = textures_.Add(nullptr, image.size, std::move(image.svg));
    } else if (TexturePtr texture{SDL_CreateTextureFromSurface(renderer_.get(), image.pixels.get())}) {
        Check(SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
        Check(SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear), "SDL_SetTextureScaleMode");
        id = textures_.Add(std::move(texture), image.size, std::move(image.svg));
    } else {
        Log::Warn("render: cannot make a texture of " + path + ": " + SDL_GetError());
    }
    by_path_.emplace(path, id);
    return id;
}

Vec2 SdlRenderer::TextureSize(TextureId id) const {
    const TextureStore::Entry* entry = textures_.Find(id);
    return entry ? entry->size : Vec2{};
}

TextMetrics SdlRenderer::MeasureText(const std::string& utf8, int font_size) {
    return MeasureCachedText(text_, fonts_, *this, utf8, font_size);
}

TextureId SdlRenderer::TextTexture(const std::string& utf8, int font_size) {
    if (TextureId* id = text_.Find({font_size, utf8})) return *id;
    const TextMetrics metrics = fonts_.Measure(utf8, font_size);
    if (metrics.width <= 0 || metrics.height <= 0) return 0;
    TextureId id = 0;
    if (!Draws()) {
        id = textures_.Add(nullptr, {metrics.width, metrics.height});
    } else if (const TextPixels pixels = fonts_.Render(utf8, font_size); !pixels.Empty()) {
        TexturePtr texture{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height)};
        if (!texture) {
            Check(-1, "SDL_CreateTexture");
        } else if (Check(SDL_UpdateTexture(texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4),
                         "SDL_UpdateTexture")) {
            Check(SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
            // Stored at the measured size, not the bitmap's, so layout agrees with a backend that
            // makes no pixels.
            id = textures_.Add(std::move(texture), {metrics.width, metrics.height});
        }
    }
    // A failure is remembered too, so a label that cannot render does not log every frame.
    for (auto& [key, dropped] : text_.Put({font_size, utf8}, id)) textures_.Remove(dropped);
    return id;
}

void SdlRenderer::ClearLogical(Color clear, bool fills_output) {
    // The previous frame's sizes become the ones AtRest compares with, and the new record starts
    // empty.
    sizes_before_.swap(sizes_now_);
    sizes_now_.clear();
    drew_moving_ = false;
    ForgetClip();
    // With a limit set this still clips, to the limit, which keeps the fill below inside it.
    SetClip(std::nullopt);
    Check(SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
    Check(SDL_SetRenderDrawColor(renderer_.get(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255),
          "SDL_SetRenderDrawColor");
    // A clear of the whole target is the cheapest fill a renderer has.
    if (fills_output && !limit_) {
        // SDL_RenderClear ignores the clip rectangle, so a limited redraw has to use the fill
        // below or it would wipe the rest of the picture.
        Check(SDL_RenderClear(renderer_.get()), "SDL_RenderClear");
        return;
    }
    const SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    Check(SDL_RenderFillRect(renderer_.get(), &screen), "SDL_RenderFillRect");
}

void SdlRenderer::BeginFrame(Color clear) {
    quads_drawn_ = 0;
    if (Draws()) ClearLogical(clear, true);
}

void SdlRenderer::DrawFlat(const DrawQuad& quad) {
    if (quad.dst.w <= 0 || quad.dst.h <= 0) return;
    if (!SetClip(quad.clip)) return;
    const Color& c = quad.color;
    Check(SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode");
    Check(SDL_SetRenderDrawColor(renderer_.get(), ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)),
          "SDL_SetRenderDrawColor");
    const SDL_FRect rect{quad.dst.x, float(kLogicalHeight) - (quad.dst.y + quad.dst.h), quad.dst.w,
                         quad.dst.h};
    Check(SDL_RenderFillRectF(renderer_.get(), &rect), "SDL_RenderFillRectF");
}

// The opaque white takes on the quad's colour through the colour and alpha mods set in Draw. It is
// made once; after a failure the next turned flat quad tries again.
bool SdlRenderer::EnsureWhite() {
    if (white_) return true;
    SurfacePtr texel{
        SDL_CreateRGBSurfaceWithFormat(0, kWhiteTexels, kWhiteTexels, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!texel) return Check(-1, "SDL_CreateRGBSurfaceWithFormat");
    if (!Check(SDL_FillRect(texel.get(), nullptr, SDL_MapRGBA(texel->format, 255, 255, 255, 255)),
               "SDL_FillRect"))
        return false;
    white_.reset(SDL_CreateTextureFromSurface(renderer_.get(), texel.get()));
    if (!white_) return Check(-1, "SDL_CreateTextureFromSurface");
    Check(SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
    return true;
}

// Cuts `clip` to the limit and calls SDL only on a change. With a limit of x 0 to 100, a clip of
// 50 to 150 becomes 50 to 100. A clip outside the limit leaves SDL's rectangle as it was, so on
// false the caller must not draw.
bool SdlRenderer::SetClip(const std::optional<RectF>& clip) {
    std::optional<SDL_Rect> wanted;
    if (clip) wanted = ToSdlRect(*clip);
    if (limit_) {
        SDL_Rect both{};
        if (wanted && !SDL_IntersectRect(&*wanted, &*limit_, &both)) return false;
        wanted = wanted ? both : *limit_;
    }
    // clip_set_ tells "known to have no clip" from "unknown": after ForgetClip the rectangle is
    // sent even if it looks unchanged.
    const bool same = clip_set_ && clip_.has_value() == wanted.has_value() &&
                      (!wanted || SDL_RectEquals(&*clip_, &*wanted));
    if (same) return true;
    Check(SDL_RenderSetClipRect(renderer_.get(), wanted ? &*wanted : nullptr), "SDL_RenderSetClipRect");
    clip_ = wanted;
    clip_set_ = true;
    return true;
}

void SdlRenderer::LimitDrawing(const std::optional<RectF>& area) {
    limit_.reset();
    if (area) limit_ = ToSdlRect(*area);
    ForgetClip();
}

VectorRasters::Raster SdlRenderer::TextureFor(TextureId id, const TextureStore::Entry& entry,
                                              const DrawQuad& quad) {
    const VectorRasters::Raster own{entry.texture.get(), entry.texels_w, entry.texels_h};
    // A zero uv extent would divide by zero below.
    if (!entry.svg || quad.uv.w == 0 || quad.uv.h == 0) return own;
    // The whole picture would cover the quad's size over the part of it shown, in output pixels.
    const float scale = PixelScale();
    // A quad 100 wide at scale 1.5 showing half the picture (uv width 0.5) needs the whole at 100
    // * 1.5 / 0.5 = 300 pixels. Mirrored quads have negative extents, hence fabs.
    const Vec2 covered{quad.dst.w * scale / std::fabs(quad.uv.w), quad.dst.h * scale / std::fabs(quad.uv.h)};
    const int width = VectorRasters::RasterWidth(entry.size, covered);
    if (own.texture && width == entry.texels_w) return own;
    const VectorRasters::Raster sharp = rasters_.Get(renderer_.get(), id, *entry.svg, width);
    return sharp.texture ? sharp : own;
}

bool SdlRenderer::AtRest(const DrawQuad& quad) {
    const TextureId id = quad.texture;
    const std::tuple<TextureId, float, float> size{id, quad.dst.w, quad.dst.h};
    sizes_now_.insert(size);
    if (sizes_before_.count(size)) return true;
    // The set sorts by id first, so the lowest possible sizes lead to the picture's first entry,
    // if it has one. Drawn at 100 x 100 before and 110 x 110 now, it is moving; absent before, it
    // is at rest.
    const auto same_picture = sizes_before_.lower_bound({id, -HUGE_VALF, -HUGE_VALF});
    return same_picture == sizes_before_.end() || std::get<0>(*same_picture) != id;
}

// True means the quad is dealt with, even if nothing was drawn; false sends Draw on to the
// filtered path.
bool SdlRenderer::DrawExact(const DrawQuad& quad, const TextureStore::Entry& entry, bool at_rest) {
    if (!entry.svg || quad.rotation_deg != 0 || quad.uv != RectF{0, 0, 1, 1}) return false;
    // An exact raster fits one pixel size, so a tween would need a new one each frame.
    if (!at_rest) {
        drew_moving_ = true;
        return false;
    }
    // Whole output pixels, rounded from the quad's edges, relative to the viewport's corner.
    const float scale = PixelScale();
    const RectF& d = quad.dst;
    const float top = float(kLogicalHeight) - (d.y + d.h);
    // Rounding the edges rather than the width keeps quads that share an edge joined. At scale
    // 1.5, x 10.3 and width 20 give edges 15.45 and 45.45, so pixels 15 to 45.
    const int left = int(std::lround(d.x * scale)), right = int(std::lround((d.x + d.w) * scale));
    const int upper = int(std::lround(top * scale)), lower = int(std::lround((top + d.h) * scale));
    if (right <= left || lower <= upper) return true;  // covers no pixel
    const VectorRasters::Raster raster =
        rasters_.Exact(renderer_.get(), quad.texture, *entry.svg, entry.size, right - left, lower - upper);
    // SetClip has to come before the scale drops to 1, because its rectangle is in logical units.
    if (!raster.texture || !SetClip(quad.clip)) return true;
    SDL_Texture* texture = raster.texture;
    Check(SDL_SetTextureColorMod(texture, ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b)),
          "SDL_SetTextureColorMod");
    Check(SDL_SetTextureAlphaMod(texture, ToByte(quad.color.a)), "SDL_SetTextureAlphaMod");
    // Placed in output pixels: SDL's scale would turn the edges back into fractions. The clip and
    // viewport were converted to pixels when they were set, so they hold.
    if (scale != 1) Check(SDL_RenderSetScale(renderer_.get(), 1, 1), "SDL_RenderSetScale");
    const SDL_Rect src{0, 0, raster.texels_w, raster.texels_h};
    const SDL_Rect dst{left, upper, right - left, lower - upper};
    Check(SDL_RenderCopy(renderer_.get(), texture, &src, &dst), "SDL_RenderCopy");
    // Later quads and clips are in logical units again.
    if (scale != 1) Check(SDL_RenderSetScale(renderer_.get(), scale, scale), "SDL_RenderSetScale");
    return true;
}

void SdlRenderer::Draw(const DrawQuad& quad) {
    if (!Draws() || !QuadShows(quad)) return;
    // Noted before the limit is tested, so a picture outside the redrawn area still counts as
    // drawn in this frame.
    const bool at_rest = quad.texture == 0 || AtRest(quad);
    if (limit_) {
        const SDL_Rect bounds = ToSdlRect(QuadBounds(quad));
        if (!SDL_HasIntersection(&bounds, &*limit_)) return;
    }
    ++quads_drawn_;
    if (quad.texture == 0 && quad.rotation_deg == 0) {
        DrawFlat(quad);
        return;
    }
    DrawQuad q = quad;
    SDL_Texture* texture = nullptr;
    int texels_w = kWhiteTexels, texels_h = kWhiteTexels;
    if (q.texture == 0) {
        if (!EnsureWhite()) return;
        texture = white_.get();
        q.uv = RectF{0, 0, 1, 1};
    } else {
        const TextureStore::Entry* entry = textures_.Find(q.texture);
        if (!entry || (!entry->texture && !entry->svg)) return;
        if (DrawExact(q, *entry, at_rest)) return;
        const VectorRasters::Raster raster = TextureFor(q.texture, *entry, q);
        if (!raster.texture) return;
        texture = raster.texture;
        texels_w = raster.texels_w;
        texels_h = raster.texels_h;
    }
    if (!SetClip(q.clip)) return;
    // The mods stay on the texture, which other quads may share, so they are set for every draw.
    Check(SDL_SetTextureColorMod(texture, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b)),
          "SDL_SetTextureColorMod");
    Check(SDL_SetTextureAlphaMod(texture, ToByte(q.color.a)), "SDL_SetTextureAlphaMod");
    // Pieces are cut in texels of the raster chosen above, not in layout size: a uv width of 2
    // from 0 over 64 texels gives two pieces across, each taking texels 0 to 64.
    for (const QuadPiece& piece : QuadPieces(q, texels_w, texels_h)) {
        // SDL's software renderer turns every RenderCopyEx through a rotated copy, even by no angle.
        if (piece.angle == 0 && piece.flip == SDL_FLIP_NONE)
            Check(SDL_RenderCopyF(renderer_.get(), texture, &piece.src, &piece.dst), "SDL_RenderCopyF");
        else
            Check(SDL_RenderCopyExF(renderer_.get(), texture, &piece.src, &piece.dst, piece.angle,
                                    &piece.center, piece.flip),
                  "SDL_RenderCopyExF");
    }
}

}  // namespace vn
