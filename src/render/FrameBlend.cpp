#include "render/FrameBlend.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pt {

namespace {
constexpr int kProbeWidth = 64, kProbeHeight = 16;

// The colour a pixel has, as the frame reads it: the atlas's RGBA bytes (ABGR8888) have
// red and blue the other way round.
template <bool kFromAbgr>
Uint32 AsArgb(Uint32 p) {
    if constexpr (kFromAbgr) return (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    return p;
}

// SDL's fill: the colour weighed by its alpha once, then each channel of the frame weighed
// by what shows through, both rounding down. A frame without alpha gets 0 in its top byte.
struct FillColor {
    explicit FillColor(SDL_Color c)
        : r(c.r * c.a / 255u), g(c.g * c.a / 255u), b(c.b * c.a / 255u), a(c.a), keep(255u - c.a) {}
    Uint32 r, g, b, a, keep;
};

template <bool kFrameHasAlpha>
Uint32 FillPixel(Uint32 d, const FillColor& c) {
    auto channel = [&](int shift, Uint32 add) { return c.keep * (d >> shift & 0xFFu) / 255u + add; };
    const Uint32 rgb = channel(16, c.r) << 16 | channel(8, c.g) << 8 | channel(0, c.b);
    if constexpr (kFrameHasAlpha) return channel(24, c.a) << 24 | rgb;
    return rgb;
}

// SDL's blend of a pixel of an RGBA texture (ABGR8888): each channel moves from the frame's
// towards the pixel's by alpha / 256, rounding down; the frame's alpha (kept in the top byte
// even of a frame without alpha) grows by the pixel's. An opaque pixel is copied, a fully
// transparent one leaves the frame alone.
Uint32 BlendFromAbgr(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return AsArgb<true>(s);
    s = AsArgb<true>(s);
    auto channel = [&](int shift) { return ((d >> shift & 0xFFu) * (256u - a) + (s >> shift & 0xFFu) * a) >> 8; };
    return (a + ((d >> 24) * (255u - a) >> 8)) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// SDL's blend of a pixel of an ARGB8888 texture: the pixel weighed by alpha / 256 and the
// frame by (255 - alpha) / 256, each rounding down, then added (the alpha by 255 / 256).
Uint32 BlendFromArgb(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    auto channel = [&](int shift, Uint32 weight) { return ((s >> shift & 0xFFu) * weight >> 8) + ((d >> shift & 0xFFu) * (255u - a) >> 8); };
    return channel(24, 255) << 24 | channel(16, a) << 16 | channel(8, a) << 8 | channel(0, a);
}

template <bool kFromAbgr>
Uint32 BlendPixel(Uint32 s, Uint32 d) {
    if constexpr (kFromAbgr) return BlendFromAbgr(s, d);
    return BlendFromArgb(s, d);
}

#if defined(__SSE2__)
// x / 255 rounded down, for every x up to 255 * 255, in 16-bit lanes.
__m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

template <bool kFrameHasAlpha>
void FillSpan(Uint32* d, int n, const FillColor& c) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(c.keep));
    // Channels in memory order (blue, green, red, alpha) for two pixels.
    const auto a = static_cast<short>(kFrameHasAlpha ? c.a : 0);
    const __m128i add = _mm_setr_epi16(static_cast<short>(c.b), static_cast<short>(c.g), static_cast<short>(c.r), a,
                                       static_cast<short>(c.b), static_cast<short>(c.g), static_cast<short>(c.r), a);
    const __m128i frameAlpha = _mm_set1_epi32(kFrameHasAlpha ? -1 : 0x00FFFFFF);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), keep)), add);
        const __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), keep)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_and_si128(_mm_packus_epi16(lo, hi), frameAlpha));
    }
    for (; x < n; ++x) d[x] = FillPixel<kFrameHasAlpha>(d[x], c);
}

template <bool kFromAbgr>
__m128i AsArgb(__m128i p) {
    if constexpr (!kFromAbgr) return p;
    const __m128i redBlue = _mm_and_si128(p, _mm_set1_epi32(0x00FF00FF));
    return _mm_or_si128(_mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xFF00FF00u))),
                        _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16)));
}

// Two pixels, 16 bits a channel: the same sums as BlendFromAbgr / BlendFromArgb for
// pixels neither transparent nor opaque (`s` already in the frame's channel order).
template <bool kFromAbgr>
__m128i BlendTwo(__m128i s, __m128i d) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    if constexpr (kFromAbgr) {
        // Colour lanes: d * (256 - a) + s * a; the alpha lane: d * (255 - a) + a * 256.
        const __m128i dWeight = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), alpha), _mm_and_si128(alphaLane, _mm_set1_epi16(1)));
        const __m128i sWeight = _mm_or_si128(_mm_andnot_si128(alphaLane, alpha), _mm_and_si128(alphaLane, _mm_set1_epi16(256)));
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, dWeight), _mm_mullo_epi16(s, sWeight)), 8);
    } else {
        const __m128i sWeight = _mm_or_si128(_mm_andnot_si128(alphaLane, alpha), _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
        const __m128i dWeight = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sWeight), 8), _mm_srli_epi16(_mm_mullo_epi16(d, dWeight), 8));
    }
}

template <bool kFromAbgr>
void BlendSpan(const Uint32* s, Uint32* d, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i alpha = _mm_srli_epi32(src, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero), full = _mm_cmpeq_epi32(alpha, opaque);
        const int clearBits = _mm_movemask_epi8(clear), fullBits = _mm_movemask_epi8(full);
        if (clearBits == 0xFFFF) continue;  // nothing shows
        const __m128i argb = AsArgb<kFromAbgr>(src);
        auto* at = reinterpret_cast<__m128i*>(d + x);
        if (fullBits == 0xFFFF) {
            _mm_storeu_si128(at, argb);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(at);
        const __m128i lo = BlendTwo<kFromAbgr>(_mm_unpacklo_epi8(argb, zero), _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = BlendTwo<kFromAbgr>(_mm_unpackhi_epi8(argb, zero), _mm_unpackhi_epi8(dst, zero));
        const __m128i blended = _mm_packus_epi16(lo, hi);
        // Transparent pixels keep the frame's, opaque ones are the pixel's own.
        const __m128i out = _mm_or_si128(_mm_and_si128(full, argb), _mm_andnot_si128(full, blended));
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out)));
    }
    for (; x < n; ++x) d[x] = BlendPixel<kFromAbgr>(s[x], d[x]);
}
#else
template <bool kFrameHasAlpha>
void FillSpan(Uint32* d, int n, const FillColor& c) {
    for (int x = 0; x < n; ++x) d[x] = FillPixel<kFrameHasAlpha>(d[x], c);
}

template <bool kFromAbgr>
void BlendSpan(const Uint32* s, Uint32* d, int n) {
    for (int x = 0; x < n; ++x) d[x] = BlendPixel<kFromAbgr>(s[x], d[x]);
}
#endif

// The part of `box` that shows: inside the frame and `clip` (empty: no clip); false when none.
bool Shown(const SDL_Surface* frame, const SDL_Rect& clip, const SDL_Rect& box, SDL_Rect& area) {
    const SDL_Rect bounds{0, 0, frame->w, frame->h};
    area = bounds;
    if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&clip, &bounds, &area)) return false;
    return SDL_IntersectRect(&box, &area, &area) == SDL_TRUE;
}

Uint32* Row(SDL_Surface* frame, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch) + x;
}

void Fill(SDL_Surface* s, const std::vector<Uint32>& pixels) {
    for (int y = 0; y < s->h; ++y) std::memcpy(Row(s, 0, y), &pixels[static_cast<std::size_t>(y * s->w)], static_cast<std::size_t>(s->w) * 4);
}

bool SameFrame(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(Row(a, 0, y), Row(b, 0, y), static_cast<std::size_t>(a->w) * 4) != 0) return false;
    return true;
}

// The probe's frame: every channel value in every column, its top byte varied too (an
// RGB frame's is left as SDL's blits leave it).
std::vector<Uint32> ProbeBackground() {
    std::vector<Uint32> pixels(static_cast<std::size_t>(kProbeWidth * kProbeHeight));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto k = static_cast<Uint32>(i);
        pixels[i] = ((k * 53 + 200) & 0xFFu) << 24 | ((k * 17) & 0xFFu) << 16 | ((k * 89 + 3) & 0xFFu) << 8 | ((k * 41 + 5) & 0xFFu);
    }
    return pixels;
}

struct Probe {
    explicit Probe(Uint32 frameFormat)
        : sdl(SDL_CreateRGBSurfaceWithFormat(0, kProbeWidth, kProbeHeight, 32, frameFormat)),
          ours(SDL_CreateRGBSurfaceWithFormat(0, kProbeWidth, kProbeHeight, 32, frameFormat)),
          renderer(sdl != nullptr ? SDL_CreateSoftwareRenderer(sdl) : nullptr), background(ProbeBackground()) {}
    ~Probe() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (sdl != nullptr) SDL_FreeSurface(sdl);
        if (ours != nullptr) SDL_FreeSurface(ours);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    bool ok() const { return renderer != nullptr && ours != nullptr; }
    void Start() {
        Fill(sdl, background);
        Fill(ours, background);
    }
    SDL_Surface* sdl;
    SDL_Surface* ours;
    SDL_Renderer* renderer;
    std::vector<Uint32> background;
};

// Fills of every alpha, each over a row of the patterned frame, some cut by a clip.
bool FillsMatch(Probe& p) {
    p.Start();
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_BLEND);
    for (int alpha = 0; alpha < 256; ++alpha) {
        const SDL_Color c{static_cast<Uint8>(alpha * 7 + 1), static_cast<Uint8>(255 - alpha), static_cast<Uint8>(alpha * 3), static_cast<Uint8>(alpha)};
        const SDL_Rect rect{alpha % 5 - 2, alpha % kProbeHeight, kProbeWidth - alpha % 7, 1 + alpha % 2};
        const SDL_Rect clip = alpha % 3 == 0 ? SDL_Rect{3, 0, kProbeWidth - 9, kProbeHeight} : SDL_Rect{0, 0, 0, 0};
        SDL_RenderSetClipRect(p.renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
        SDL_SetRenderDrawColor(p.renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(p.renderer, &rect);
        FrameBlend::Fill(p.ours, rect, clip, c);
    }
    SDL_RenderFlush(p.renderer);
    return SameFrame(p.sdl, p.ours);
}

// Pixels of every alpha (runs of clear and opaque ones among them) blended from a texture
// of `format`, once whole and once cut by the frame's edge.
bool BlendsMatch(Probe& p, Uint32 format) {
    std::vector<Uint32> src(p.background.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const auto k = static_cast<Uint32>(i);
        const Uint32 alpha = (k / 8) % 3 == 0 ? ((k / 24) % 2 == 0 ? 0u : 255u) : (k & 0xFFu);
        src[i] = alpha << 24 | ((k * 71 + 13) & 0xFFu) << 16 | ((k * 113 + 7) & 0xFFu) << 8 | ((k * 29 + 91) & 0xFFu);
    }
    SDL_Texture* texture = SDL_CreateTexture(p.renderer, format, SDL_TEXTUREACCESS_STATIC, kProbeWidth, kProbeHeight);
    if (texture == nullptr) return false;
    SDL_UpdateTexture(texture, nullptr, src.data(), kProbeWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    p.Start();
    SDL_RenderSetClipRect(p.renderer, nullptr);
    const SDL_Rect whole{0, 0, kProbeWidth, kProbeHeight}, cut{-3, 5, kProbeWidth, kProbeHeight};
    for (const SDL_Rect& at : {whole, cut}) {
        SDL_RenderCopy(p.renderer, texture, nullptr, &at);
        FrameBlend::Blend(src.data(), kProbeWidth, format, kProbeWidth, kProbeHeight, p.ours, {at.x, at.y}, {0, 0, 0, 0});
    }
    SDL_RenderFlush(p.renderer);
    SDL_DestroyTexture(texture);
    return SameFrame(p.sdl, p.ours);
}
}  // namespace

bool FrameBlend::MatchesSdl(Uint32 frameFormat) {
    if (frameFormat != SDL_PIXELFORMAT_ARGB8888 && frameFormat != SDL_PIXELFORMAT_RGB888) return false;
    Probe probe(frameFormat);
    return probe.ok() && FillsMatch(probe) && BlendsMatch(probe, SDL_PIXELFORMAT_ABGR8888) && BlendsMatch(probe, SDL_PIXELFORMAT_ARGB8888);
}

void FrameBlend::Fill(SDL_Surface* frame, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color) {
    SDL_Rect area;
    if (!Shown(frame, clip, rect, area)) return;
    const FillColor c(color);
    const bool frameHasAlpha = frame->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (color.a == 255) {
        // What shows through weighs nothing: every pixel gets the same value.
        const Uint32 value = frameHasAlpha ? FillPixel<true>(0, c) : FillPixel<false>(0, c);
        for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(Row(frame, area.x, y), area.w, value);
        return;
    }
    for (int y = area.y; y < area.y + area.h; ++y) {
        if (frameHasAlpha)
            FillSpan<true>(Row(frame, area.x, y), area.w, c);
        else
            FillSpan<false>(Row(frame, area.x, y), area.w, c);
    }
}

void FrameBlend::Blend(const Uint32* src, int srcPitch, Uint32 format, int w, int h, SDL_Surface* frame, SDL_Point at,
                       const SDL_Rect& clip) {
    SDL_Rect area;
    if (!Shown(frame, clip, {at.x, at.y, w, h}, area)) return;
    const Uint32* s = src + static_cast<std::ptrdiff_t>(area.y - at.y) * srcPitch + (area.x - at.x);
    for (int y = 0; y < area.h; ++y, s += srcPitch) {
        if (format == SDL_PIXELFORMAT_ABGR8888)
            BlendSpan<true>(s, Row(frame, area.x, area.y + y), area.w);
        else
            BlendSpan<false>(s, Row(frame, area.x, area.y + y), area.w);
    }
}

}  // namespace pt
