#include "render/ScaledBlend.h"

#include "render/FrameBlend.h"
#include "render/TintedBlend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pt {

namespace scaled_blend {
// Named: the library is compiled in batches, and these names are common.
// Rows scaled before they are blended: few enough to stay in the cache, and the buffer
// small whatever the sprite's size.
constexpr int kStripRows = 16;
// Sizes beyond which the fixed-point sums could overflow (SDL refuses beyond 65535).
constexpr int kLargestSide = 16384;
// SDL's weights: fractions of 1/128 of the way from one source pixel to the next.
constexpr int kWeightBits = 7, kWholeWeight = 1 << kWeightBits;
constexpr SDL_Rect kNoClip{0, 0, 0, 0};

// Where output pixel i of n falls among the m source pixels, as SDL works it out in 16.16
// fixed point: the step, the first pixel's centre, and how many at each end lie beyond
// the first or the last source pixel (those take the edge pixel whole).
struct Axis {
    Axis(int m, int n) : count(n), sources(m) {
        step = static_cast<int>((static_cast<Uint32>(m) << 16) / static_cast<Uint32>(n));
        start = static_cast<int>((static_cast<Sint64>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
        int sum = start;
        for (int i = 0; i < n; ++i, sum += step) {
            if (sum < 0)
                ++leftPad;
            else if ((sum >> 16) > m - 2)
                ++rightPad;
        }
    }
    // The source pixel output pixel i starts from, and the weight of the one after it.
    void At(int i, int& index, int& fraction) const {
        if (i < leftPad) {
            index = 0, fraction = 0;
        } else if (i > count - 1 - rightPad) {
            index = sources - 2, fraction = kWholeWeight;  // SDL weighs the last pixel whole against the one before
        } else {
            const int sum = start + i * step;
            index = sum >> 16, fraction = (sum >> (16 - kWeightBits)) & (kWholeWeight - 1);
        }
    }
    bool Padding(int i) const { return i < leftPad || i > count - 1 - rightPad; }
    int count, sources, step = 0, start = 0, leftPad = 0, rightPad = 0;
};

#if defined(__SSE2__)
// One output pixel from the two pairs of neighbours at `top` and `bottom`: first down
// (weights in 1/128, kept whole), then across, then the 14 bits of both weights dropped.
// Its four channels in 16-bit lanes; `weights` holds the left pixel's weight in the low
// half of each 32-bit lane and the right one's in the high half.
inline Uint32 InterpolateSse(const Uint32* top, const Uint32* bottom, __m128i weights, __m128i upWeight, __m128i downWeight) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    // Both pixels' channels, weighed down: at most 128 * 255, which a signed lane holds.
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, upWeight), _mm_mullo_epi16(b, downWeight));
    // Each channel of the left pixel beside the same channel of the right one, then across.
    const __m128i sums = _mm_madd_epi16(_mm_unpacklo_epi16(v, _mm_srli_si128(v, 8)), weights);
    const __m128i packed = _mm_packs_epi32(_mm_srli_epi32(sums, 2 * kWeightBits), zero);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, zero)));
}
#else
// One output pixel from the two pairs of neighbours at `top` and `bottom`: first down
// (weights in 1/128, kept whole), then across, then the 14 bits of both weights dropped.
Uint32 Interpolate(const Uint32* top, const Uint32* bottom, int across, int down) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto channel = [shift](Uint32 p) { return static_cast<int>(p >> shift & 0xFFu); };
        const int left = channel(top[0]) * (kWholeWeight - down) + channel(bottom[0]) * down;
        const int right = channel(top[1]) * (kWholeWeight - down) + channel(bottom[1]) * down;
        out |= static_cast<Uint32>((left * (kWholeWeight - across) + right * across) >> (2 * kWeightBits)) << shift;
    }
    return out;
}
#endif

// SDL_UpperBlitScaled's cut of a scaled blit to the frame's clip rectangle: where the
// source and the output are cut is worked out in doubles and rounded.
bool CutToClip(const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, int textureW, int textureH, SDL_Rect& from, SDL_Rect& to) {
    const double scaleW = static_cast<double>(dst.w) / src.w, scaleH = static_cast<double>(dst.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
    double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y, dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
    if (dx0 < 0) sx0 -= dx0 / scaleW, dx0 = 0;
    if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleW, dx1 = clip.w;
    if (dy0 < 0) sy0 -= dy0 / scaleH, dy0 = 0;
    if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleH, dy1 = clip.h;
    dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
    auto round = [](double v) { return static_cast<int>(std::round(v)); };
    from = {round(sx0), round(sy0), round(sx1 - sx0), round(sy1 - sy0)};
    to = {round(dx0), round(dy0), round(dx1 - dx0), round(dy1 - dy0)};
    const SDL_Rect texture{0, 0, textureW, textureH};
    SDL_IntersectRect(&texture, &from, &from);
    SDL_IntersectRect(&clip, &to, &to);
    return to.w != 0 && to.h != 0 && from.w > 0 && from.h > 0;
}
}  // namespace scaled_blend

using namespace scaled_blend;

void ScaledBlend::Stretch(const Uint32* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, int x0, int x1, int y0, int y1,
                          Uint32* out, int outPitch) {
    const Axis across(srcW, dstW), down(srcH, dstH);
    // Each column's source pixel and weights, worked out once for all the rows.
    thread_local std::vector<int> columns;
    thread_local std::vector<Uint32> weights;
    columns.resize(static_cast<std::size_t>(x1 - x0));
    weights.resize(columns.size());
    for (int x = x0; x < x1; ++x) {
        int index = 0, fraction = 0;
        across.At(x, index, fraction);
        columns[static_cast<std::size_t>(x - x0)] = index;
        weights[static_cast<std::size_t>(x - x0)] = static_cast<Uint32>(kWholeWeight - fraction) | static_cast<Uint32>(fraction) << 16;
    }
    for (int y = y0; y < y1; ++y, out += outPitch) {
        int index = 0, fraction = 0;
        down.At(y, index, fraction);
        // A row beyond either end takes that end's row whole.
        if (down.Padding(y)) index = y < down.leftPad ? 0 : srcH - 1, fraction = 0;
        const Uint32* top = src + static_cast<std::ptrdiff_t>(index) * srcPitch;
        const Uint32* bottom = down.Padding(y) ? top : top + srcPitch;
#if defined(__SSE2__)
        const __m128i upWeight = _mm_set1_epi16(static_cast<short>(kWholeWeight - fraction)), downWeight = _mm_set1_epi16(static_cast<short>(fraction));
        for (std::size_t i = 0; i < columns.size(); ++i)
            out[i] = InterpolateSse(top + columns[i], bottom + columns[i], _mm_set1_epi32(static_cast<int>(weights[i])), upWeight, downWeight);
#else
        for (std::size_t i = 0; i < columns.size(); ++i)
            out[i] = Interpolate(top + columns[i], bottom + columns[i], static_cast<int>(weights[i] >> 16), fraction);
#endif
    }
}

bool ScaledBlend::Draw(const Uint32* pixels, int pitch, Uint32 format, int textureW, int textureH, const SDL_Rect& src, const SDL_Rect& dst,
                       SDL_Surface* frame, const SDL_Rect& clip, SDL_Color tint) {
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (!FrameBlend::Blends(format) || (!untinted && !TintedBlend::Colored(tint))) return false;
    const SDL_Rect texture{0, 0, textureW, textureH};
    SDL_Rect inside;
    if (src.w < 2 || src.h < 1 || !SDL_IntersectRect(&texture, &src, &inside) || !SDL_RectEquals(&inside, &src)) return false;
    if (dst.w <= 0 || dst.h <= 0 || (dst.w == src.w && dst.h == src.h)) return false;
    if (std::max({src.w, src.h, dst.w, dst.h}) > kLargestSide) return false;
    const SDL_Rect bounds{0, 0, frame->w, frame->h};
    SDL_Rect frameClip = bounds;
    if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&clip, &bounds, &frameClip)) return false;
    // An output reaching beyond the frame SDL scales whole and blends cut; one inside it,
    // SDL cuts to the clip first and scales only that part of the source.
    SDL_Rect from = src, to = dst;
    const bool beyond = dst.x < 0 || dst.y < 0 || dst.x + dst.w > frame->w || dst.y + dst.h > frame->h;
    if (!beyond && !CutToClip(src, dst, frameClip, textureW, textureH, from, to)) return true;  // nothing shows
    if (from.w < 2) return false;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&to, &frameClip, &shown)) return true;
    rows_.resize(static_cast<std::size_t>(shown.w) * kStripRows);
    const Uint32* origin = pixels + static_cast<std::ptrdiff_t>(from.y) * pitch + from.x;
    for (int y = shown.y; y < shown.y + shown.h; y += kStripRows) {
        const int n = std::min(kStripRows, shown.y + shown.h - y);
        Stretch(origin, pitch, from.w, from.h, to.w, to.h, shown.x - to.x, shown.x - to.x + shown.w, y - to.y, y - to.y + n, rows_.data(),
                shown.w);
        if (untinted)
            FrameBlend::Blend(rows_.data(), shown.w, format, shown.w, n, frame, {shown.x, y}, kNoClip);
        else
            TintedBlend::Blend(rows_.data(), shown.w, format, shown.w, n, frame, {shown.x, y}, kNoClip, tint);
    }
    return true;
}

namespace scaled_blend {
constexpr int kProbeWidth = 64, kProbeHeight = 40, kProbeTextureW = 11, kProbeTextureH = 7;

struct ProbeDraw {
    SDL_Rect src, dst, clip;
    SDL_Color tint;
};
// Scaled up and down, reaching beyond each edge of the frame, cut by a clip on each side,
// from a single row, with and without a tint.
constexpr std::array<ProbeDraw, 9> kProbeDraws{{
        {{1, 1, 9, 5}, {3, 2, 23, 17}, kNoClip, {255, 255, 255, 255}},
        {{0, 0, 11, 7}, {30, 4, 6, 5}, kNoClip, {200, 150, 90, 255}},
        {{0, 0, 11, 7}, {-5, -3, 20, 12}, kNoClip, {250, 255, 255, 128}},
        {{2, 1, 8, 6}, {50, 30, 20, 14}, kNoClip, {255, 255, 255, 255}},
        {{0, 0, 11, 7}, {5, 5, 25, 19}, {10, 8, 30, 20}, {90, 200, 255, 30}},
        {{1, 0, 10, 7}, {25, 15, 22, 16}, {10, 8, 30, 20}, {255, 255, 255, 255}},
        {{2, 3, 8, 1}, {8, 20, 17, 4}, kNoClip, {255, 255, 255, 255}},
        {{0, 2, 11, 4}, {12, 1, 7, 33}, {0, 0, 64, 30}, {120, 255, 40, 200}},
        {{3, 0, 5, 7}, {40, 2, 13, 3}, {44, 0, 5, 40}, {255, 255, 255, 255}},
}};

Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch); }

bool ProbeMatches(Uint32 frameFormat, Uint32 textureFormat) {
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kProbeWidth, kProbeHeight, 32, frameFormat);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kProbeWidth, kProbeHeight, 32, frameFormat);
    SDL_Renderer* renderer = sdl != nullptr ? SDL_CreateSoftwareRenderer(sdl) : nullptr;
    SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, kProbeTextureW, kProbeTextureH)
                                               : nullptr;
    bool same = texture != nullptr && ours != nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(kProbeTextureW * kProbeTextureH));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto k = static_cast<Uint32>(i);
        // Clear and opaque pixels among others of every sort of alpha.
        const Uint32 alpha = k % 5 == 0 ? 0u : k % 7 == 0 ? 255u : (k * 37 + 11) & 0xFFu;
        pixels[i] = alpha << 24 | ((k * 71 + 13) & 0xFFu) << 16 | ((k * 113 + 7) & 0xFFu) << 8 | ((k * 29 + 91) & 0xFFu);
    }
    if (same) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kProbeTextureW * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        for (int y = 0; y < kProbeHeight; ++y)
            for (int x = 0; x < kProbeWidth; ++x) {
                const auto k = static_cast<Uint32>(y * kProbeWidth + x);
                Row(sdl, y)[x] = ((k * 53 + 200) & 0xFFu) << 24 | ((k * 17) & 0xFFu) << 16 | ((k * 89 + 3) & 0xFFu) << 8 | ((k * 41 + 5) & 0xFFu);
            }
        for (int y = 0; y < kProbeHeight; ++y) std::memcpy(Row(ours, y), Row(sdl, y), kProbeWidth * 4);
    }
    ScaledBlend blend;
    for (const ProbeDraw& d : kProbeDraws) {
        if (!same) break;
        SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&d.clip) ? nullptr : &d.clip);
        SDL_SetTextureColorMod(texture, d.tint.r, d.tint.g, d.tint.b);
        SDL_SetTextureAlphaMod(texture, d.tint.a);
        SDL_RenderCopy(renderer, texture, &d.src, &d.dst);
        SDL_RenderFlush(renderer);
        same = blend.Draw(pixels.data(), kProbeTextureW, textureFormat, kProbeTextureW, kProbeTextureH, d.src, d.dst, ours, d.clip, d.tint);
    }
    for (int y = 0; same && y < kProbeHeight; ++y) same = std::memcmp(Row(sdl, y), Row(ours, y), kProbeWidth * 4) == 0;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (sdl != nullptr) SDL_FreeSurface(sdl);
    if (ours != nullptr) SDL_FreeSurface(ours);
    return same;
}
}  // namespace scaled_blend

bool ScaledBlend::MatchesSdl(Uint32 frameFormat) {
    if (frameFormat != SDL_PIXELFORMAT_ARGB8888 && frameFormat != SDL_PIXELFORMAT_RGB888) return false;
    return ProbeMatches(frameFormat, SDL_PIXELFORMAT_ABGR8888) && ProbeMatches(frameFormat, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace pt
