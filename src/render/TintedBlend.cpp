#include "render/TintedBlend.h"

#include <array>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pt {

namespace {
// The probe: pixels of every alpha, and runs of clear ones, over a patterned frame, under
// a few tints.
constexpr int kProbeSize = 24;
constexpr std::array<SDL_Color, 3> kProbeTints{SDL_Color{200, 150, 90, 255}, SDL_Color{250, 255, 255, 128}, SDL_Color{90, 200, 255, 30}};

// x / 255 rounded down, for every x up to 255 * 255, without a division.
constexpr Uint32 Div255(Uint32 x) { return (x + 1u + (x >> 8)) >> 8; }

// A pixel's colour as the frame reads it: the atlas's RGBA bytes (ABGR8888) have red and
// blue the other way round.
template <bool kFromAbgr>
Uint32 AsArgb(Uint32 p) {
    if constexpr (kFromAbgr) return (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    return p;
}

// One pixel: tint, then weigh the colour by alpha, then blend; each step divides by 255
// and rounds down. (An opaque pixel weighs by 255, which changes nothing.)
template <bool kFrameHasAlpha, bool kFromAbgr>
Uint32 BlendPixel(Uint32 sp, Uint32 dp, SDL_Color t) {
    sp = AsArgb<kFromAbgr>(sp);
    const Uint32 sa = Div255((sp >> 24) * t.a), keep = 255u - sa;
    auto channel = [&](int shift, Uint8 tint) {
        const Uint32 tinted = Div255(((sp >> shift) & 0xFFu) * tint);
        return Div255(tinted * sa) + Div255(keep * ((dp >> shift) & 0xFFu));
    };
    const Uint32 rgb = channel(16, t.r) << 16 | channel(8, t.g) << 8 | channel(0, t.b);
    if constexpr (kFrameHasAlpha) return (sa + Div255(keep * (dp >> 24))) << 24 | rgb;
    return rgb;
}

#if defined(__SSE2__)
// Four channels of two pixels at a time, 16 bits a channel: the same sums as BlendPixel.
__m128i Div255(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

template <bool kFrameHasAlpha, bool kFromAbgr>
void BlendSpan(const Uint32* s, Uint32* d, int n, SDL_Color t) {
    const __m128i zero = _mm_setzero_si128();
    // Channels in memory order (blue, green, red, alpha) for both pixels.
    const __m128i tint = _mm_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
    const __m128i full = _mm_set1_epi16(255);
    // The frame's alpha byte: blended on an ARGB frame, left at 0 on an RGB one.
    const __m128i frameAlpha = kFrameHasAlpha ? _mm_set1_epi16(-1) : _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i rgbOnly = _mm_set1_epi32(0x00FFFFFF);
    int x = 0;
    for (; x + 2 <= n; x += 2) {
        const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + x));
        if ((_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(pair, 24), zero)) & 0xFF) == 0xFF) {
            // Clear pixels leave the frame's colour as it is (and an RGB frame's top byte at 0).
            if constexpr (!kFrameHasAlpha) {
                auto* at = reinterpret_cast<__m128i*>(d + x);
                _mm_storel_epi64(at, _mm_and_si128(_mm_loadl_epi64(at), rgbOnly));
            }
            continue;
        }
        __m128i src = _mm_unpacklo_epi8(pair, zero);
        // Lanes in the frame's order: blue, green, red, alpha.
        if constexpr (kFromAbgr) src = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + x)), zero);
        const __m128i tinted = Div255(_mm_mullo_epi16(src, tint));
        // Each pixel's tinted alpha in all four of its lanes.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
        // Colour lanes weigh by alpha; the alpha lane weighs by 255 and stays.
        const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
        const __m128i keep = _mm_sub_epi16(full, alpha);
        const __m128i out = _mm_add_epi16(Div255(_mm_mullo_epi16(tinted, weight)), Div255(_mm_mullo_epi16(keep, dst)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(_mm_and_si128(out, frameAlpha), zero));
    }
    for (; x < n; ++x) d[x] = BlendPixel<kFrameHasAlpha, kFromAbgr>(s[x], d[x], t);
}
#else
template <bool kFrameHasAlpha, bool kFromAbgr>
void BlendSpan(const Uint32* s, Uint32* d, int n, SDL_Color t) {
    for (int x = 0; x < n; ++x) d[x] = BlendPixel<kFrameHasAlpha, kFromAbgr>(s[x], d[x], t);
}
#endif

template <bool kFrameHasAlpha, bool kFromAbgr>
void BlendRows(const Uint32* src, int srcPitch, Uint32* dst, int dstPitch, int w, int h, SDL_Color t) {
    for (int y = 0; y < h; ++y)
        BlendSpan<kFrameHasAlpha, kFromAbgr>(src + static_cast<std::ptrdiff_t>(y) * srcPitch, dst + static_cast<std::ptrdiff_t>(y) * dstPitch, w, t);
}

void Fill(SDL_Surface* s, const std::vector<Uint32>& pixels) {
    for (int y = 0; y < s->h; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, &pixels[static_cast<std::size_t>(y * s->w)],
                    static_cast<std::size_t>(s->w) * 4);
}

bool SameFrame(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// SDL's own blend of the probe's pixels (uploaded in `textureFormat`) against ours.
bool ProbeMatches(Uint32 frameFormat, Uint32 textureFormat, const std::vector<Uint32>& src, const std::vector<Uint32>& background) {
    SDL_Surface* sdlFrame = SDL_CreateRGBSurfaceWithFormat(0, kProbeSize, kProbeSize, 32, frameFormat);
    SDL_Surface* ourFrame = SDL_CreateRGBSurfaceWithFormat(0, kProbeSize, kProbeSize, 32, frameFormat);
    SDL_Renderer* renderer = sdlFrame != nullptr ? SDL_CreateSoftwareRenderer(sdlFrame) : nullptr;
    SDL_Texture* texture =
            renderer != nullptr ? SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, kProbeSize, kProbeSize) : nullptr;
    bool same = texture != nullptr && ourFrame != nullptr;
    std::vector<Uint32> uploaded(src.size());
    if (same) {
        SDL_ConvertPixels(kProbeSize, kProbeSize, SDL_PIXELFORMAT_ARGB8888, src.data(), kProbeSize * 4, textureFormat, uploaded.data(),
                          kProbeSize * 4);
        SDL_UpdateTexture(texture, nullptr, uploaded.data(), kProbeSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    for (std::size_t i = 0; same && i < kProbeTints.size(); ++i) {
        const SDL_Color t = kProbeTints[i];
        Fill(sdlFrame, background);
        Fill(ourFrame, background);
        SDL_SetTextureColorMod(texture, t.r, t.g, t.b);
        SDL_SetTextureAlphaMod(texture, t.a);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        TintedBlend::Blend(src.data(), kProbeSize, SDL_PIXELFORMAT_ARGB8888, kProbeSize, kProbeSize, ourFrame, {0, 0}, {0, 0, 0, 0}, t);
        same = SameFrame(sdlFrame, ourFrame);
        // The same from the pixels as the texture keeps them.
        Fill(ourFrame, background);
        TintedBlend::Blend(uploaded.data(), kProbeSize, textureFormat, kProbeSize, kProbeSize, ourFrame, {0, 0}, {0, 0, 0, 0}, t);
        same = same && SameFrame(sdlFrame, ourFrame);
    }
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (sdlFrame != nullptr) SDL_FreeSurface(sdlFrame);
    if (ourFrame != nullptr) SDL_FreeSurface(ourFrame);
    return same;
}
}  // namespace

bool TintedBlend::MatchesSdl(Uint32 frameFormat) {
    if (frameFormat != SDL_PIXELFORMAT_ARGB8888 && frameFormat != SDL_PIXELFORMAT_RGB888) return false;
    std::vector<Uint32> src(static_cast<std::size_t>(kProbeSize * kProbeSize)), background(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const auto k = static_cast<Uint32>(i);
        auto byte = [k](Uint32 times, Uint32 plus) { return (k * times + plus) & 0xFFu; };
        // Every alpha, then runs of clear pixels among others.
        const Uint32 alpha = k < 256 || (k / 4) % 2 == 0 ? byte(1, 0) : 0u;
        src[i] = alpha << 24 | byte(71, 13) << 16 | byte(113, 7) << 8 | byte(29, 91);
        background[i] = byte(53, 200) << 24 | byte(17, 0) << 16 | byte(89, 3) << 8 | byte(41, 5);
    }
    // Copies come as SDL's turning makes them and in the atlas's own format.
    for (Uint32 textureFormat : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888})
        if (!ProbeMatches(frameFormat, textureFormat, src, background)) return false;
    return true;
}

void TintedBlend::Blend(const Uint32* src, int srcPitch, Uint32 format, int w, int h, SDL_Surface* frame, SDL_Point at,
                        const SDL_Rect& clip, SDL_Color tint) {
    const SDL_Rect bounds{0, 0, frame->w, frame->h};
    SDL_Rect area = bounds;
    if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&clip, &bounds, &area)) return;
    const SDL_Rect box{at.x, at.y, w, h};
    if (!SDL_IntersectRect(&box, &area, &area)) return;
    const Uint32* s = src + static_cast<std::ptrdiff_t>(area.y - at.y) * srcPitch + (area.x - at.x);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(area.y) * frame->pitch) + area.x;
    const int dstPitch = frame->pitch / 4;
    const bool frameHasAlpha = frame->format->format == SDL_PIXELFORMAT_ARGB8888, fromAbgr = format == SDL_PIXELFORMAT_ABGR8888;
    if (frameHasAlpha)
        fromAbgr ? BlendRows<true, true>(s, srcPitch, d, dstPitch, area.w, area.h, tint) : BlendRows<true, false>(s, srcPitch, d, dstPitch, area.w, area.h, tint);
    else
        fromAbgr ? BlendRows<false, true>(s, srcPitch, d, dstPitch, area.w, area.h, tint) : BlendRows<false, false>(s, srcPitch, d, dstPitch, area.w, area.h, tint);
}

}  // namespace pt
