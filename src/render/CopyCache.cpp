#include "render/CopyCache.h"

#include "render/FrameBlend.h"
#include "render/ScaledBlend.h"
#include "render/TintedBlend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace pt {

namespace {
// Pixels of room around a turned copy beyond its turned corners, for SDL's rounding of
// where the turned surface goes.
constexpr int kTurnSlack = 2;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr SDL_Color kUntinted{255, 255, 255, 255};

// Whether a turn is by a whole number of half turns (as SDL tells a turn by a multiple of
// 90 degrees, which it makes by moving pixels), and how many, modulo 2.
bool HalfTurnsOf(double degrees, int& halfTurns) {
    if (!(std::abs(degrees) < 1e6)) return false;  // no whole number of quarters to count (or NaN)
    const int quarters = static_cast<int>(degrees / 90);
    if (quarters != degrees / 90) return false;
    const int q = ((quarters % 4) + 4) % 4;
    if (q % 2 != 0) return false;
    halfTurns = q / 2;
    return true;
}

SDL_Color TintOf(SDL_Texture* texture) {
    SDL_Color c = kUntinted;
    SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
    SDL_GetTextureAlphaMod(texture, &c.a);
    return c;
}
void SetTint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}
// A copy is drawn with the blend mode and tint its sprite has now.
void DressLike(SDL_Texture* copy, SDL_Texture* texture) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(copy, blend);
    SetTint(copy, TintOf(texture));
}
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Contains(const SDL_Rect& outer, const SDL_Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}
// SDL's tinting copy: each channel times the tint, divided by 255 and cut.
Uint32 Tinted(Uint32 p, SDL_Color c) {
    auto channel = [](Uint32 v, Uint8 k) { return v * k / 255u; };
    return (p & 0xFF000000u) | channel(p >> 16 & 0xFFu, c.r) << 16 | channel(p >> 8 & 0xFFu, c.g) << 8 | channel(p & 0xFFu, c.b);
}
// Where SDL puts a turned rectangle of the whole-pixel size of `dst`, from the output
// rectangle's corner: the bounds of its pixel centres turned about the exact centre.
SDL_Point TurnedCorner(const SDL_FRect& dst, double degrees) {
    const double w = std::floor(static_cast<double>(dst.w)), h = std::floor(static_cast<double>(dst.h));
    const double radians = degrees * (3.14159265358979323846264338327950288 / 180.0);
    const double sn = std::sin(radians), cs = std::cos(radians);
    const double cx = static_cast<double>(dst.w * 0.5f), cy = static_cast<double>(dst.h * 0.5f);
    double minX = std::numeric_limits<double>::max(), minY = minX;
    for (const std::array<double, 2> p : {std::array{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}}) {
        const double sx = p[0] - cx, sy = p[1] - cy;
        minX = std::min(minX, cs * sx - sn * sy + cx);
        minY = std::min(minY, sn * sx + cs * sy + cy);
    }
    return {static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY))};
}
}  // namespace

CopyCache::LockedPixels::LockedPixels(SDL_Texture* copy) : texture(copy) {
    void* pixels = nullptr;
    int bytesPerRow = 0;
    if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &bytesPerRow) == 0) {
        data = static_cast<const Uint32*>(pixels);
        pitch = bytesPerRow / 4;
    } else {
        texture = nullptr;
    }
}

CopyCache::LockedPixels::~LockedPixels() {
    if (texture != nullptr) SDL_UnlockTexture(texture);
}

std::size_t CopyCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.flip, k.cornerX, k.cornerY}) h = h * 1000003u ^ std::hash<int>{}(v);
    for (float v : {k.w, k.h}) h = h * 1000003u ^ std::hash<float>{}(v);
    return h * 1000003u ^ std::hash<double>{}(k.degrees);
}

template <class Entry>
Entry& CopyCache::Touch(std::unordered_map<Key, Entry, KeyHash>& map, const Key& key, bool& again) {
    auto [at, isNew] = map.try_emplace(key);
    Entry& e = at->second;
    if (isNew) e.first = frame_;
    again = e.first < frame_;
    e.last = frame_;
    return e;
}

void CopyCache::DrawScaled(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, const SDL_Rect& clip, bool clipIsOutput) {
    // SDL works in whole pixels: the output's corner and size are cut to them.
    const SDL_Rect out{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    const bool scaled = out.w != src.w || out.h != src.h;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    const SDL_Color tint = TintOf(texture);
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    int access = SDL_TEXTUREACCESS_STATIC, textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, &format, &access, &textureW, &textureH);
    const bool own = out.w > 0 && out.h > 0 && OwnApplies(tint, blend, format);
    // Unscaled from a texture whose pixels are read where they are (the atlas's pages):
    // blended from there by our own loop.
    if (own && !scaled && access == SDL_TEXTUREACCESS_STREAMING) {
        const LockedPixels pixels(texture);
        if (pixels.data != nullptr &&
            BlendOwn(pixels.data + static_cast<std::ptrdiff_t>(src.y) * pixels.pitch + src.x, pixels.pitch, format, out.w, out.h,
                     {out.x, out.y}, tint, blend))
            return;
    }
    // Unfiltered blits make no copy to keep; nor does a filtered one cut by a clip rectangle
    // inside the output, which SDL scales only where it shows. An unscaled one keeps only
    // its pixels, for our blend to draw it tinted.
    const bool copied = out.w > 0 && out.h > 0 && (clipIsOutput || Contains(clip, out)) &&
                        (scaled ? mode == SDL_ScaleModeLinear : own && TintedBlend::Colored(tint));
    Scaled* s = nullptr;
    if (copied) {
        bool again = false;
        s = &Touch(upright_, {texture, src.x, src.y, src.w, src.h, static_cast<float>(out.w), static_cast<float>(out.h), 0.0, 0}, again);
        if (s->texture == nullptr && s->pixels.empty() && again) {
            if (scaled) {
                s->texture = MakeUpright(texture, src, out.w, out.h, format);
            } else if (SDL_Texture* region = MakeScaled(texture, src, out.w, out.h, format); region != nullptr) {
                s->pixels = ReadCopy(region, out.w, out.h, format);
                SDL_DestroyTexture(region);
            }
        }
    }
    if (s == nullptr || (s->texture == nullptr && s->pixels.empty())) {
        // A filtered one with no copy (new, cut by a clip, or drawn at this size for a
        // frame only) is scaled where it shows and blended by our own loops.
        if (own && ownScaled_ && scaled && mode == SDL_ScaleModeLinear && access == SDL_TEXTUREACCESS_STREAMING) {
            const LockedPixels pixels(texture);
            if (pixels.data != nullptr) {
                SDL_RenderFlush(renderer_);  // what SDL still has queued lands first
                if (scaledBlend_.Draw(pixels.data, pixels.pitch, format, textureW, textureH, src, out, frameSurface_, clip, tint)) return;
            }
        }
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    if (!s->pixels.empty() && BlendOwn(s->pixels.data(), out.w, format, out.w, out.h, {out.x, out.y}, tint, blend)) return;
    if (s->texture == nullptr) {  // unscaled: SDL draws the sprite itself
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    if (own) {
        const LockedPixels pixels(s->texture);
        if (pixels.data != nullptr && BlendOwn(pixels.data, pixels.pitch, format, out.w, out.h, {out.x, out.y}, tint, blend)) return;
    }
    DressLike(s->texture, texture);
    SDL_RenderCopy(renderer_, s->texture, nullptr, &out);
}

SDL_Texture* CopyCache::MakeUpright(SDL_Texture* texture, const SDL_Rect& src, int w, int h, Uint32 format) {
    // Streaming, so its pixels are read (by our blend) where the texture keeps them.
    return ReadIntoStreaming(MakeScaled(texture, src, w, h, format), w, h, format);
}

SDL_Texture* CopyCache::ReadIntoStreaming(SDL_Texture* scaled, int w, int h, Uint32 format) {
    if (scaled == nullptr) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* locked = nullptr;
    int pitch = 0;
    bool made = copy != nullptr && SDL_LockTexture(copy, nullptr, &locked, &pitch) == 0;
    if (made) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, scaled);
        made = SDL_RenderReadPixels(renderer_, nullptr, format, locked, pitch) == 0;
        SDL_SetRenderTarget(renderer_, previous);
        SDL_UnlockTexture(copy);
    }
    SDL_DestroyTexture(scaled);
    if (!made) {
        if (copy != nullptr) SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

std::vector<Uint32> CopyCache::ReadCopy(SDL_Texture* copy, int w, int h, Uint32 format) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, format, pixels.data(), w * 4) != 0) pixels.clear();
    SDL_SetRenderTarget(renderer_, previous);
    return pixels;
}

void CopyCache::SetFrame(SDL_Surface* frame) {
    frameSurface_ = frame != nullptr && !SDL_MUSTLOCK(frame) ? frame : nullptr;
    if (frameSurface_ != nullptr && frameSurface_->format->format != probedFormat_) {
        probedFormat_ = frameSurface_->format->format;
        ownBlend_ = TintedBlend::MatchesSdl(probedFormat_);
        ownFrame_ = FrameBlend::MatchesSdl(probedFormat_);
        ownScaled_ = ScaledBlend::MatchesSdl(probedFormat_);
        ownTurn_ = TurnedBlit::MatchesSdl(probedFormat_);
    }
}

bool CopyCache::OwnBlendApplies(SDL_Color tint, SDL_BlendMode blend) const {
    return frameSurface_ != nullptr && ownBlend_ && blend == SDL_BLENDMODE_BLEND && TintedBlend::Colored(tint) &&
           SDL_GetRenderTarget(renderer_) == nullptr;
}

bool CopyCache::OwnApplies(SDL_Color tint, SDL_BlendMode blend, Uint32 format) const {
    if (TintedBlend::Colored(tint)) return OwnBlendApplies(tint, blend);
    return frameSurface_ != nullptr && ownFrame_ && blend == SDL_BLENDMODE_BLEND && Same(tint, kUntinted) && FrameBlend::Blends(format) &&
           SDL_GetRenderTarget(renderer_) == nullptr;
}

bool CopyCache::BlendOwn(const Uint32* pixels, int pitch, Uint32 format, int w, int h, SDL_Point at, SDL_Color tint, SDL_BlendMode blend) {
    if (pixels == nullptr || !OwnApplies(tint, blend, format)) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderFlush(renderer_);  // what SDL still has queued lands first
    if (TintedBlend::Colored(tint))
        TintedBlend::Blend(pixels, pitch, format, w, h, frameSurface_, at, clip, tint);
    else
        FrameBlend::Blend(pixels, pitch, format, w, h, frameSurface_, at, clip);
    return true;
}

bool CopyCache::Fill(const SDL_FRect& rect, SDL_Color color) {
    if (frameSurface_ == nullptr || !ownFrame_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderFlush(renderer_);
    // Whole pixels, as SDL's software renderer cuts a rectangle, at least one each way.
    const SDL_Rect r{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                     std::max(static_cast<int>(rect.h), 1)};
    FrameBlend::Fill(frameSurface_, r, clip, color);
    return true;
}

std::vector<Uint32> CopyCache::ReadTarget(int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) pixels.clear();
    return pixels;
}

void CopyCache::DrawTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
                           bool opaque) {
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    if (static_cast<int>(dst.w) <= 0 || static_cast<int>(dst.h) <= 0) return;
    bool again = false;
    // A half turn's copy depends on the whole-pixel size and where SDL puts it, not on the
    // exact size: a sky that trembles by a fraction of a pixel keeps its copy.
    int halfTurns = 0;
    Key key{texture, src.x, src.y, src.w, src.h, dst.w, dst.h, degrees, static_cast<int>(flip)};
    if (HalfTurnsOf(degrees, halfTurns)) {
        const SDL_Point corner = TurnedCorner(dst, degrees);
        key = {texture, src.x, src.y, src.w, src.h, std::floor(dst.w), std::floor(dst.h), 180.0 * halfTurns, static_cast<int>(flip),
               corner.x, corner.y};
    }
    Turned& t = Touch(turned_, key, again);
    // A copy tinted in place holds no untinted pixels: drawn another way, it is made again.
    if (t.made && t.tintedInPlace && !Same(TintOf(texture), t.tint)) {
        const std::int64_t first = t.first;
        Free(t);
        t.first = first;
        t.last = frame_;
    }
    if (!t.made && again) MakeTurned(t, texture, src, dst, degrees, flip, opaque);
    if (t.made)
        BlitTurned(t, x, y, TintOf(texture));
    else
        TurnNow(texture, src, dst, degrees, flip);
}

void CopyCache::TurnNow(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip) {
    // A new turn (it spins, or it is new): turned now, from the scaled copy if there is one.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_Rect clip;
    const bool own = OwnTurnApplies(blend, clip);
    bool again = false;
    const Key key{texture, src.x, src.y, src.w, src.h, static_cast<float>(w), static_cast<float>(h), 0.0, 0};
    Scaled& s = Touch(forTurning_, key, again);
    if (s.texture == nullptr && again) s.texture = MakeScaledToRead(texture, src, w, h);
    // Turned by our own hand, even a size drawn only once (a ring whose size pulses as it
    // is hit) costs less scaled into the scratch copy than SDL's turn from the sprite; a
    // large one (the trembling sky) is left to SDL until it has a copy, as a scratch copy
    // of it would hold more memory than SDL's passing surfaces.
    const bool small = static_cast<std::int64_t>(w) * h <= kScratchPixels;
    if (own && (s.texture != nullptr ? TurnOwn(s.texture, dst, degrees, flip, TintOf(texture), clip)
                                     : small && TurnFromScratch(texture, src, key, dst, degrees, flip, clip)))
        return;
    if (s.texture == nullptr) {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, flip);
        return;
    }
    DressLike(s.texture, texture);
    SDL_RenderCopyExF(renderer_, s.texture, nullptr, &dst, degrees, nullptr, flip);
}

bool CopyCache::TurnFromScratch(SDL_Texture* texture, const SDL_Rect& src, const Key& key, const SDL_FRect& dst, double degrees,
                                SDL_RendererFlip flip, const SDL_Rect& clip) {
    const int w = static_cast<int>(key.w), h = static_cast<int>(key.h);
    // The pieces of a ring share their size: scaled once a frame.
    if (scratchFrame_ != frame_ || !(scratchKey_ == key)) {
        scratchFrame_ = 0;
        if (!ScaleIntoScratch(texture, src, w, h)) return false;
        scratchKey_ = key;
        scratchFrame_ = frame_;
    }
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_RenderFlush(renderer_);  // what SDL still has queued lands first
    return turner_.Draw({scratchPixels_.data(), w, w, h}, {dst, degrees, flip, mode != SDL_ScaleModeNearest, TintOf(texture)},
                        frameSurface_, clip);
}

bool CopyCache::ScaleIntoScratch(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    const Uint32 format = ScaledFormat(texture);
    Scratch& s = scratch_[format == SDL_PIXELFORMAT_ARGB8888 ? 0 : 1];
    if (s.texture == nullptr || s.w < w || s.h < h) {
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
        s.w = std::max(s.w, w);
        s.h = std::max(s.h, h);
        s.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, s.w, s.h);
        if (s.texture == nullptr) {
            s = {};
            return false;
        }
    }
    s.last = frame_;
    // The region is scaled into the scratch copy's corner (the scaling pass writes every
    // pixel there) and read out.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, s.texture) != 0) return false;
    CopyUntinted(texture, src, {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, 0.0, SDL_FLIP_NONE);
    scratchPixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const SDL_Rect area{0, 0, w, h};
    const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, scratchPixels_.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    return read;
}

Uint32 CopyCache::ScaledFormat(SDL_Texture* texture) {
    // Filtered, SDL scales a region in its own format and converts the result: scaled in
    // the sprite's format and converted as it is read, the same bytes come without SDL's
    // passing surface.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_GetTextureScaleMode(texture, &mode);
    return mode != SDL_ScaleModeNearest && format == SDL_PIXELFORMAT_ABGR8888 ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

bool CopyCache::OwnTurnApplies(SDL_BlendMode blend, SDL_Rect& clip) const {
    return ownTurn_ && frameSurface_ != nullptr && blend == SDL_BLENDMODE_BLEND && SDL_GetRenderTarget(renderer_) == nullptr &&
           FrameClip(clip);
}

bool CopyCache::TurnOwn(SDL_Texture* copy, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip, SDL_Color tint,
                        const SDL_Rect& clip) {
    int w = 0, h = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    SDL_GetTextureScaleMode(copy, &mode);
    const LockedPixels pixels(copy);
    if (pixels.data == nullptr) return false;
    SDL_RenderFlush(renderer_);  // what SDL still has queued lands first
    return turner_.Draw({pixels.data, pixels.pitch, w, h}, {dst, degrees, flip, mode != SDL_ScaleModeNearest, tint}, frameSurface_, clip);
}

bool CopyCache::FrameClip(SDL_Rect& clip) const {
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return false;
    SDL_Rect area = viewport;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(renderer_, &set);
        if (!SDL_IntersectRect(&viewport, &set, &area)) area = {0, 0, 0, 0};
    }
    const SDL_Rect bounds{0, 0, frameSurface_->w, frameSurface_->h};
    if (!SDL_IntersectRect(&area, &bounds, &clip)) clip = {0, 0, 0, 0};
    return true;
}

void CopyCache::BlitTurned(Turned& t, int x, int y, SDL_Color color) {
    if (t.texture == nullptr) return;
    SDL_Texture* from = t.texture;
    SDL_Color tint = color;
    const bool copy = t.opaque && color.a == 255;
    if (t.tintedInPlace) {
        tint = kUntinted;  // `texture` holds the pixels tinted already
    } else if (copy && !Same(color, kUntinted)) {
        if ((t.tinted == nullptr || !Same(t.tint, color)) && Same(t.lastColor, color)) Tint(t, color);
        if (t.tintedInPlace) {
            tint = kUntinted;
        } else if (t.tinted != nullptr && Same(t.tint, color)) {
            from = t.tinted;
            tint = kUntinted;
        }
    }
    t.lastColor = color;
    if (!copy && !t.tintedInPlace && OwnBlendApplies(color, SDL_BLENDMODE_BLEND)) {
        const LockedPixels pixels(t.texture);
        if (BlendOwn(pixels.data, pixels.pitch, SDL_PIXELFORMAT_ARGB8888, t.width, t.height, {x - t.offsetX, y - t.offsetY}, color,
                     SDL_BLENDMODE_BLEND))
            return;
    }
    // Untinted, it is blended as SDL blends a turned surface.
    SDL_Rect clip;
    if (!copy && Same(tint, kUntinted) && OwnTurnApplies(SDL_BLENDMODE_BLEND, clip)) {
        const LockedPixels pixels(from);
        if (pixels.data != nullptr) {
            SDL_RenderFlush(renderer_);  // what SDL still has queued lands first
            TurnedBlit::BlendUntinted({pixels.data, pixels.pitch, t.width, t.height}, {x - t.offsetX, y - t.offsetY}, frameSurface_, clip);
            return;
        }
    }
    SDL_SetTextureBlendMode(from, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SetTint(from, tint);
    const SDL_Rect at{x - t.offsetX, y - t.offsetY, t.width, t.height};
    SDL_RenderCopy(renderer_, from, nullptr, &at);
}

void CopyCache::Tint(Turned& t, SDL_Color color) {
    if (t.ownMade) {
        // Its untinted pixels are cheap to make again, so they are not kept beside the tinted.
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t.texture, nullptr, &locked, &pitch) != 0) return;
        for (int y = 0; y < t.height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch);
            std::transform(row, row + t.width, row, [color](Uint32 p) { return Tinted(p, color); });
        }
        SDL_UnlockTexture(t.texture);
        t.tint = color;
        t.tintedInPlace = true;
        return;
    }
    if (t.tinted == nullptr) {
        t.tinted = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (t.tinted == nullptr) return;
    }
    const LockedPixels pixels(t.texture);
    if (pixels.data == nullptr) return;
    std::vector<Uint32> tinted(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height));
    for (int y = 0; y < t.height; ++y) {
        const Uint32* row = pixels.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.pitch);
        std::transform(row, row + t.width, tinted.begin() + static_cast<std::ptrdiff_t>(y) * t.width, [color](Uint32 p) { return Tinted(p, color); });
    }
    SDL_UpdateTexture(t.tinted, nullptr, tinted.data(), t.width * 4);
    t.tint = color;
}

SDL_Texture* CopyCache::MakeTarget(int w, int h, Uint32 format, SDL_Texture* like) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t == nullptr) return nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(like, &scale);
    SDL_SetTextureScaleMode(t, scale);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return t;
}

void CopyCache::CopyUntinted(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip) {
    // Unblended, the pixels land as they are, alpha and all; the blend and tint come when
    // the copy is drawn, where SDL would have applied them.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    const SDL_Color tint = TintOf(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SetTint(texture, kUntinted);
    if (degrees == 0.0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, flip);
    SDL_SetTextureBlendMode(texture, blend);
    SetTint(texture, tint);
}

SDL_Texture* CopyCache::MakeScaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h, Uint32 format) {
    SDL_Texture* scaled = MakeTarget(w, h, format, texture);
    if (scaled == nullptr) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scaled);
    CopyUntinted(texture, src, {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, 0.0, SDL_FLIP_NONE);
    SDL_SetRenderTarget(renderer_, previous);
    return scaled;
}

SDL_Texture* CopyCache::MakeScaledToRead(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    SDL_Texture* copy = ReadIntoStreaming(MakeScaled(texture, src, w, h, ScaledFormat(texture)), w, h, SDL_PIXELFORMAT_ARGB8888);
    if (copy == nullptr) return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_SetTextureScaleMode(copy, mode);
    return copy;
}

void CopyCache::MakeTurned(Turned& t, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                           SDL_RendererFlip flip, bool opaque) {
    t.made = true;
    int halfTurns = 0;
    if (HalfTurnsOf(degrees, halfTurns)) {
        if (!MakeHalfTurned(t, texture, src, dst, degrees, halfTurns, flip, opaque)) t.made = false;
        return;
    }
    // SDL turns the whole-pixel rectangle about the output's exact centre: its turned
    // corners, with some room, bound the copy.
    const double w = std::floor(static_cast<double>(dst.w)), h = std::floor(static_cast<double>(dst.h));
    const double cx = static_cast<double>(dst.w) * 0.5, cy = static_cast<double>(dst.h) * 0.5;
    const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    double minX = cx, maxX = cx, minY = cy, maxY = cy;
    for (const std::array<double, 2> corner : {std::array{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
        const double dx = corner[0] - cx, dy = corner[1] - cy;
        const double px = cx + c * dx - s * dy, py = cy + s * dx + c * dy;
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    const int offsetX = static_cast<int>(-std::floor(minX)) + kTurnSlack, offsetY = static_cast<int>(-std::floor(minY)) + kTurnSlack;
    const int tw = static_cast<int>(std::ceil(maxX)) + offsetX + kTurnSlack, th = static_cast<int>(std::ceil(maxY)) + offsetY + kTurnSlack;
    SDL_Texture* target = MakeTarget(tw, th, SDL_PIXELFORMAT_ARGB8888, texture);
    if (target == nullptr) {
        t.made = false;  // turned afresh each frame, as SDL would
        return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    CopyUntinted(texture, src, {static_cast<float>(offsetX), static_cast<float>(offsetY), dst.w, dst.h}, degrees, flip);
    const std::vector<Uint32> pixels = ReadTarget(tw, th);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    if (pixels.empty()) {
        t.made = false;
        return;
    }

    // Only the part with something in it is kept; an opaque one is copied instead of blended.
    auto at = [&](int px, int py) { return pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(px)]; };
    int x0 = tw, y0 = th, x1 = -1, y1 = -1;
    for (int py = 0; py < th; ++py)
        for (int px = 0; px < tw; ++px)
            if ((at(px, py) >> 24) != 0) x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    if (x1 < 0) return;  // nothing to draw
    t.width = x1 - x0 + 1;
    t.height = y1 - y0 + 1;
    t.offsetX = offsetX - x0;
    t.offsetY = offsetY - y0;
    t.opaque = opaque;
    for (int py = y0; py <= y1 && t.opaque; ++py)
        for (int px = x0; px <= x1; ++px) t.opaque = t.opaque && (at(px, py) >> 24) == 0xFFu;
    // Streaming: its pixels are written, and later read (for our blend and the tinted
    // copy), where the texture keeps them.
    t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, t.width, t.height);
    if (t.texture == nullptr) {
        t.made = false;
        return;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t.texture, nullptr, &locked, &pitch) != 0) {
        SDL_DestroyTexture(t.texture);
        t.texture = nullptr;
        t.made = false;
        return;
    }
    for (int py = y0; py <= y1; ++py)
        std::memcpy(static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(py - y0) * pitch,
                    &pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x0)],
                    static_cast<std::size_t>(t.width) * sizeof(Uint32));
    SDL_UnlockTexture(t.texture);
}

bool CopyCache::MakeHalfTurned(Turned& t, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, int halfTurns,
                               SDL_RendererFlip flip, bool opaque) {
    // SDL scales the region, then moves its pixels (a turn by a multiple of 90 degrees is
    // a pure permutation), then copies them unblended: the same scaling pass and the same
    // permutation, with none of its full-size passing surfaces.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    SDL_Texture* scaled = MakeScaled(texture, src, w, h, SDL_PIXELFORMAT_ARGB8888);
    if (scaled == nullptr) return false;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* locked = nullptr;
    int pitch = 0;
    bool read = copy != nullptr && SDL_LockTexture(copy, nullptr, &locked, &pitch) == 0;
    if (read) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, scaled);
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, locked, pitch) == 0;
        SDL_SetRenderTarget(renderer_, previous);
    }
    SDL_DestroyTexture(scaled);
    if (!read) {
        if (locked != nullptr) SDL_UnlockTexture(copy);
        if (copy != nullptr) SDL_DestroyTexture(copy);
        return false;
    }
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch); };
    // A half turn mirrors both ways; a mirror left to right undoes one of them.
    const bool acrossSwap = (halfTurns == 1) != ((flip & SDL_FLIP_HORIZONTAL) != 0);
    const bool downSwap = (halfTurns == 1) != ((flip & SDL_FLIP_VERTICAL) != 0);
    if (acrossSwap)
        for (int y = 0; y < h; ++y) std::reverse(row(y), row(y) + w);
    if (downSwap)
        for (int y = 0; y < h / 2; ++y) std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
    const SDL_Point corner = TurnedCorner(dst, degrees);
    // Only the part with something in it is kept; an opaque one is copied instead of blended.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    bool allOpaque = true;
    for (int y = 0; y < h; ++y) {
        const Uint32* r = row(y);
        for (int x = 0; x < w; ++x) {
            const Uint32 a = r[x] >> 24;
            allOpaque = allOpaque && a == 0xFFu;
            if (a != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    t.ownMade = true;
    if (x1 < 0) {  // nothing to draw
        SDL_UnlockTexture(copy);
        SDL_DestroyTexture(copy);
        return true;
    }
    t.width = x1 - x0 + 1;
    t.height = y1 - y0 + 1;
    t.offsetX = -corner.x - x0;
    t.offsetY = -corner.y - y0;
    if (t.width != w || t.height != h) {
        allOpaque = true;
        SDL_Texture* trimmed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, t.width, t.height);
        void* into = nullptr;
        int intoPitch = 0;
        if (trimmed == nullptr || SDL_LockTexture(trimmed, nullptr, &into, &intoPitch) != 0) {
            if (trimmed != nullptr) SDL_DestroyTexture(trimmed);
            SDL_UnlockTexture(copy);
            SDL_DestroyTexture(copy);
            return false;
        }
        for (int y = y0; y <= y1; ++y) {
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into) + static_cast<std::ptrdiff_t>(y - y0) * intoPitch);
            std::memcpy(out, row(y) + x0, static_cast<std::size_t>(t.width) * sizeof(Uint32));
            for (int x = 0; x < t.width; ++x) allOpaque = allOpaque && (out[x] >> 24) == 0xFFu;
        }
        SDL_UnlockTexture(copy);
        SDL_DestroyTexture(copy);
        copy = trimmed;
    }
    SDL_UnlockTexture(copy);
    t.texture = copy;
    t.opaque = opaque && allOpaque;
    return true;
}

void CopyCache::Free(Turned& t) {
    if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    if (t.tinted != nullptr) SDL_DestroyTexture(t.tinted);
    t = {};
}

void CopyCache::EndFrame() {
    // A key without a copy matters only to the frame after it was drawn.
    for (auto it = turned_.begin(); it != turned_.end();) {
        Turned& t = it->second;
        if (t.made ? frame_ - t.last > kKeepFrames : t.last < frame_) {
            Free(t);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* map : {&upright_, &forTurning_}) {
        for (auto it = map->begin(); it != map->end();) {
            Scaled& s = it->second;
            const bool made = s.texture != nullptr || !s.pixels.empty();
            if (made ? frame_ - s.last > kKeepFrames : s.last < frame_) {
                if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Scratch& s : scratch_)
        if (s.texture != nullptr && frame_ - s.last > kKeepFrames) FreeScratch(s);
    ++frame_;
}

void CopyCache::FreeScratch(Scratch& s) {
    if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
    s = {};
    scratchFrame_ = 0;
    if (scratch_[0].texture == nullptr && scratch_[1].texture == nullptr) std::vector<Uint32>().swap(scratchPixels_);
}

void CopyCache::Clear() {
    for (Scratch& s : scratch_) FreeScratch(s);
    for (auto& [key, t] : turned_) Free(t);
    turned_.clear();
    for (auto* map : {&upright_, &forTurning_}) {
        for (auto& [key, s] : *map)
            if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
        map->clear();
    }
}

std::size_t CopyCache::textures() const {
    std::size_t n = 0;
    for (const Scratch& s : scratch_) n += s.texture != nullptr ? 1 : 0;
    for (const auto& [key, t] : turned_) n += t.texture != nullptr ? 1 : 0;
    for (const auto* map : {&upright_, &forTurning_})
        for (const auto& [key, s] : *map) n += s.texture != nullptr || !s.pixels.empty() ? 1u : 0u;
    return n;
}

std::size_t CopyCache::bytes() const {
    auto textureBytes = [](SDL_Texture* t) {
        int w = 0, h = 0;
        if (t != nullptr) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    };
    std::size_t n = scratchPixels_.capacity() * sizeof(Uint32);
    for (const Scratch& s : scratch_) n += textureBytes(s.texture);
    for (const auto& [key, t] : turned_) n += textureBytes(t.texture) + textureBytes(t.tinted);
    for (const auto* map : {&upright_, &forTurning_})
        for (const auto& [key, s] : *map) n += textureBytes(s.texture) + s.pixels.size() * 4;
    return n;
}

}  // namespace pt
