#include "render/TurnedBlit.h"

#include "render/TintedBlend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pt {

namespace {
constexpr double kPi = 3.14159265358979323846;
// SDL steps through the source in 16.16 fixed point.
constexpr int kFractionBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;
constexpr int kHalf = 1 << (kFractionBits - 1);

// Where SDL puts the turned surface (from the output rectangle's corner), and its steps
// through the source for each step across the turned surface.
struct Box {
    SDL_Rect rect{};
    int isin = 0, icos = 0;
    int quarters = -1;  // 0-3 for a turn by a whole number of quarters, which SDL makes by moving pixels
};

// The box as SDL works it out: the bounds of the source's corner pixel centres turned
// about `center`, and its steps rounded to fixed point.
Box BoxOf(int w, int h, double degrees, SDL_FPoint center) {
    const double radians = degrees * (kPi / 180.0);
    const double sn = std::sin(radians), cs = std::cos(radians);
    const double cx = static_cast<double>(center.x), cy = static_cast<double>(center.y);
    const std::array<std::array<double, 2>, 4> corners{{{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}}};
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& p : corners) {
        const double sx = p[0] - cx, sy = p[1] - cy;
        const double x = cs * sx - sn * sy + cx, y = sn * sx + cs * sy + cy;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    Box box;
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    box.rect = {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
    // Turned clockwise on screen: the steps go the other way.
    double sangle = -sn, cangle = cs;
    int quarters = static_cast<int>(degrees / 90);
    if (quarters == degrees / 90) {
        quarters %= 4;
        if (quarters < 0) quarters += 4;
        if (quarters % 2 != 0) {
            box.rect.w = h;
            box.rect.h = w;
            cangle = 0;
            sangle = quarters == 1 ? -1 : 1;
        } else {
            box.rect.w = w;
            box.rect.h = h;
            cangle = quarters == 0 ? 1 : -1;
            sangle = 0;
        }
        box.quarters = quarters;
    }
    box.isin = static_cast<int>(sangle * 65536.0);
    box.icos = static_cast<int>(cangle * 65536.0);
    return box;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) { return -FloorDiv(-n, d); }

// Narrows [x0, x1) to the steps x where lo <= a + x * b < hi.
void Within(std::int64_t a, std::int64_t b, std::int64_t lo, std::int64_t hi, int& x0, int& x1) {
    std::int64_t first = 0, last = 0;  // inclusive
    if (b == 0) {
        if (a < lo || a >= hi) x1 = x0;
        return;
    }
    if (b > 0) {
        first = CeilDiv(lo - a, b);
        last = FloorDiv(hi - 1 - a, b);
    } else {
        first = CeilDiv(a - (hi - 1), -b);
        last = FloorDiv(a - lo, -b);
    }
    x0 = static_cast<int>(std::clamp<std::int64_t>(first, x0, x1));
    x1 = static_cast<int>(std::clamp<std::int64_t>(last + 1, x0, x1));
}

// Where a span of samples reads the source: from `x`, `y` (16.16, the first sample's),
// stepping `stepX`, `stepY`; every sample of the span falls inside.
struct Steps {
    const Uint32* pixels;
    std::ptrdiff_t pitch;
    int w, h;
    int x, y, stepX, stepY;
};

// The pixel a sample reads (its top-left one when filtered), mirrored as SDL mirrors it.
template <bool kFlipX, bool kFlipY>
const Uint32* At(const Steps& s, int x, int y) {
    int dx = x >> kFractionBits, dy = y >> kFractionBits;
    if constexpr (kFlipX) dx = s.w - 1 - dx;
    if constexpr (kFlipY) dy = s.h - 1 - dy;
    return s.pixels + static_cast<std::ptrdiff_t>(dy) * s.pitch + dx;
}

template <bool kFlipX, bool kFlipY>
void Nearest(const Steps& s, Uint32* out, int n) {
    for (int i = 0, x = s.x, y = s.y; i < n; ++i, x += s.stepX, y += s.stepY) out[i] = *At<kFlipX, kFlipY>(s, x, y);
}

// SDL's filtered sample of the four pixels about a point, `ex` and `ey` its fraction
// (16 bits) of the way across and down: each channel across the top pair and across the
// bottom pair, then down between the two, each step rounded down. Mirrored, the pair's
// pixels and the rows trade places.
#if defined(__SSE2__)
// floor(d * e / 65536) in each 16-bit lane, for d signed and e unsigned.
__m128i MulHigh(__m128i d, __m128i e) { return _mm_sub_epi16(_mm_mulhi_epu16(d, e), _mm_and_si128(e, _mm_srai_epi16(d, 15))); }

short Low16(int v) { return static_cast<short>(v); }

// Filtered samples two at a time, a 16-bit lane a channel, the first in the low four
// lanes. Their fractions step along in 16-bit lanes too: their low 16 bits wrap as the
// positions' do.
template <bool kFlipX, bool kFlipY>
class SamplePairs {
public:
    explicit SamplePairs(const Steps& s)
        : s_(s), x_(s.x), y_(s.y), ex_(Spread(s.x, s.x + s.stepX)), ey_(Spread(s.y, s.y + s.stepY)),
          stepEx_(_mm_set1_epi16(Low16(2 * s.stepX))), stepEy_(_mm_set1_epi16(Low16(2 * s.stepY))) {}

    // The next two samples (`both`: else the next one, twice); false when every pixel
    // about them is clear, and so are they.
    bool Next(bool both, __m128i& samples) {
        const Uint32* p0 = At<kFlipX, kFlipY>(s_, x_, y_);
        const Uint32* p1 = both ? At<kFlipX, kFlipY>(s_, x_ + s_.stepX, y_ + s_.stepY) : p0;
        const std::ptrdiff_t below = kFlipY ? -s_.pitch : s_.pitch;  // mirrored, the lower row is on top
        if constexpr (kFlipY) p0 += s_.pitch, p1 += s_.pitch;
        // Each row as (first's left, second's left, first's right, second's right).
        const __m128i top = _mm_unpacklo_epi32(Load2(p0), Load2(p1));
        const __m128i bottom = _mm_unpacklo_epi32(Load2(p0 + below), Load2(p1 + below));
        const __m128i ex = ex_, ey = ey_;
        x_ += 2 * s_.stepX, y_ += 2 * s_.stepY;
        ex_ = _mm_add_epi16(ex_, stepEx_), ey_ = _mm_add_epi16(ey_, stepEy_);
        const __m128i zero = _mm_setzero_si128();
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(top, bottom), _mm_set1_epi32(static_cast<int>(0xFF000000u))), zero)) ==
            0xFFFF)
            return false;
        __m128i topLeft = _mm_unpacklo_epi8(top, zero), topRight = _mm_unpackhi_epi8(top, zero);
        __m128i bottomLeft = _mm_unpacklo_epi8(bottom, zero), bottomRight = _mm_unpackhi_epi8(bottom, zero);
        if constexpr (kFlipX) std::swap(topLeft, topRight), std::swap(bottomLeft, bottomRight);
        const __m128i upper = _mm_add_epi16(MulHigh(_mm_sub_epi16(topRight, topLeft), ex), topLeft);
        const __m128i lower = _mm_add_epi16(MulHigh(_mm_sub_epi16(bottomRight, bottomLeft), ex), bottomLeft);
        samples = _mm_add_epi16(MulHigh(_mm_sub_epi16(lower, upper), ey), upper);
        return true;
    }

private:
    static __m128i Load2(const Uint32* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
    static __m128i Spread(int a, int b) {
        return _mm_setr_epi16(Low16(a), Low16(a), Low16(a), Low16(a), Low16(b), Low16(b), Low16(b), Low16(b));
    }
    const Steps& s_;
    int x_, y_;
    __m128i ex_, ey_, stepEx_, stepEy_;
};

template <bool kFlipX, bool kFlipY>
void Smooth(const Steps& s, Uint32* out, int n) {
    SamplePairs<kFlipX, kFlipY> pairs(s);
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < n; i += 2) {
        const bool both = i + 1 < n;
        __m128i samples = zero;
        const __m128i packed = pairs.Next(both, samples) ? _mm_packus_epi16(samples, zero) : zero;
        out[i] = static_cast<Uint32>(_mm_cvtsi128_si32(packed));
        if (both) out[i + 1] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 4)));
    }
}

// SDL's blit of an untinted turned pixel (its MMX loop), two at a time, 16 bits a channel:
// see OverPixel.
__m128i OverPair(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
    const __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(src, weight), 8), _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, a)), 8));
    const __m128i clear = _mm_cmpeq_epi16(a, zero), opaque = _mm_cmpeq_epi16(a, full);
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(clear, dst), _mm_and_si128(opaque, src)), _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed));
}

// Filtered and untinted: sampled and blended in one pass.
template <bool kFlipX, bool kFlipY>
void SmoothOver(const Steps& s, Uint32* d, int n) {
    SamplePairs<kFlipX, kFlipY> pairs(s);
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < n; i += 2) {
        const bool both = i + 1 < n;
        __m128i samples;
        if (!pairs.Next(both, samples)) continue;
        if (both) {
            const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + i)), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(OverPair(samples, dst), zero));
        } else {
            const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[i])), zero);
            d[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(OverPair(samples, dst), zero)));
        }
    }
}
#else
Uint32 Channel(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int shift, int ex, int ey) {
    const int a = static_cast<int>(c00 >> shift & 0xFFu), b = static_cast<int>(c01 >> shift & 0xFFu);
    const int c = static_cast<int>(c10 >> shift & 0xFFu), d = static_cast<int>(c11 >> shift & 0xFFu);
    const int top = ((((b - a) * ex) >> kFractionBits) + a) & 0xFF;
    const int bottom = ((((d - c) * ex) >> kFractionBits) + c) & 0xFF;
    return static_cast<Uint32>(((((bottom - top) * ey) >> kFractionBits) + top) & 0xFF) << shift;
}

template <bool kFlipX, bool kFlipY>
void Smooth(const Steps& s, Uint32* out, int n) {
    for (int i = 0, x = s.x, y = s.y; i < n; ++i, x += s.stepX, y += s.stepY) {
        const Uint32* p = At<kFlipX, kFlipY>(s, x, y);
        Uint32 c00 = p[0], c01 = p[1], c10 = p[s.pitch], c11 = p[s.pitch + 1];
        if constexpr (kFlipX) std::swap(c00, c01), std::swap(c10, c11);
        if constexpr (kFlipY) std::swap(c00, c10), std::swap(c01, c11);
        const int ex = x & 0xFFFF, ey = y & 0xFFFF;
        out[i] = Channel(c00, c01, c10, c11, 24, ex, ey) | Channel(c00, c01, c10, c11, 16, ex, ey) | Channel(c00, c01, c10, c11, 8, ex, ey) |
                 Channel(c00, c01, c10, c11, 0, ex, ey);
    }
}
#endif

using SpanSampler = void (*)(const Steps&, Uint32*, int);
SpanSampler SamplerFor(bool smooth, bool flipX, bool flipY) {
    if (smooth) return flipX ? (flipY ? Smooth<true, true> : Smooth<true, false>) : (flipY ? Smooth<false, true> : Smooth<false, false>);
    return flipX ? (flipY ? Nearest<true, true> : Nearest<true, false>) : (flipY ? Nearest<false, true> : Nearest<false, false>);
}
// Spans sampled and blended onto the frame in one pass, for what it covers (else nullptr).
SpanSampler SampledOverFor(bool smooth, bool tinted, bool flipX, bool flipY) {
#if defined(__SSE2__)
    if (smooth && !tinted)
        return flipX ? (flipY ? SmoothOver<true, true> : SmoothOver<true, false>) : (flipY ? SmoothOver<false, true> : SmoothOver<false, false>);
#else
    static_cast<void>(smooth), static_cast<void>(tinted), static_cast<void>(flipX), static_cast<void>(flipY);
#endif
    return nullptr;
}

// SDL's blit of a turned surface with no tint (its MMX loop): clear pixels leave the
// frame alone, opaque ones replace it whole, the rest weigh both sides by alpha / 256,
// and the frame's fourth byte (alpha, or unused) weighs the turned one's by 255 / 256.
Uint32 OverPixel(Uint32 p, Uint32 q) {
    const Uint32 a = p >> 24;
    if (a == 0) return q;
    if (a == 0xFFu) return p;
    const Uint32 keep = 255u - a;
    auto lane = [&](int shift, Uint32 weight) { return ((p >> shift & 0xFFu) * weight >> 8) + ((q >> shift & 0xFFu) * keep >> 8); };
    return lane(24, 255u) << 24 | lane(16, a) << 16 | lane(8, a) << 8 | lane(0, a);
}

void Over(const Uint32* s, Uint32* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 2 <= n; i += 2) {
        const __m128i packed = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(packed, _mm_set1_epi32(static_cast<int>(0xFF000000u))), zero)) == 0xFFFF) continue;
        const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + i)), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(OverPair(_mm_unpacklo_epi8(packed, zero), dst), zero));
    }
#endif
    for (; i < n; ++i) d[i] = OverPixel(s[i], d[i]);
}

Uint32* FrameRow(SDL_Surface* frame, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch);
}
}  // namespace

bool TurnedBlit::Draw(const Source& source, const Turn& turn, SDL_Surface* frame, const SDL_Rect& clip) {
    const int w = source.w, h = source.h;
    // SDL queues the output rectangle in whole pixels, and turns about its exact centre.
    const SDL_Rect at{static_cast<int>(turn.dst.x), static_cast<int>(turn.dst.y), static_cast<int>(turn.dst.w), static_cast<int>(turn.dst.h)};
    if (w <= 0 || h <= 0 || at.w != w || at.h != h || source.pixels == nullptr) return false;
    if (!(std::abs(turn.degrees) < 1e9)) return false;  // SDL counts its quarters in an int
    // Upright and unmirrored, SDL draws it without turning.
    if (turn.flip == SDL_FLIP_NONE && static_cast<int>(turn.degrees / 360) == turn.degrees / 360) return false;
    const SDL_FPoint center{turn.dst.w / 2.0f, turn.dst.h / 2.0f};
    const Box box = BoxOf(w, h, turn.degrees, center);
    const SDL_Rect placed{at.x + box.rect.x, at.y + box.rect.y, box.rect.w, box.rect.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&placed, &clip, &shown)) return true;

    const bool flipX = (turn.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (turn.flip & SDL_FLIP_VERTICAL) != 0;
    const SDL_Color tint = turn.tint;
    const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 255;
    // SDL's tinting blit writes every pixel of the turned surface, clear ones too: on a
    // frame with no alpha it leaves the fourth byte 0.
    const bool clearsFourthByte = tinted && frame->format->format == SDL_PIXELFORMAT_RGB888;
    if (row_.size() < static_cast<std::size_t>(shown.w)) row_.resize(static_cast<std::size_t>(shown.w));
    const Uint32* src = source.pixels;
    const auto pitch = static_cast<std::ptrdiff_t>(source.pitch);
    const SpanSampler sample = SamplerFor(turn.smooth, flipX, flipY);
    const SpanSampler sampleOver = SampledOverFor(turn.smooth, tinted, flipX, flipY);
    const int cx = static_cast<int>(static_cast<double>(center.x) * 65536.0), cy = static_cast<int>(static_cast<double>(center.y) * 65536.0);

    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        Uint32* d = FrameRow(frame, y);
        if (clearsFourthByte)
            for (int x = shown.x; x < shown.x + shown.w; ++x) d[x] &= 0x00FFFFFFu;
        const int by = y - placed.y;
        // The columns of the turned surface that show, narrowed to those sampling the source.
        int b0 = shown.x - placed.x, b1 = b0 + shown.w;
        if (box.quarters >= 0) {
            Uint32* out = row_.data();
            for (int bx = b0; bx < b1; ++bx) {
                int sx = 0, sy = 0;
                switch (box.quarters) {
                    case 0: sx = bx, sy = by; break;
                    case 1: sx = by, sy = h - 1 - bx; break;
                    case 2: sx = w - 1 - bx, sy = h - 1 - by; break;
                    default: sx = w - 1 - by, sy = bx; break;
                }
                if (flipX) sx = w - 1 - sx;
                if (flipY) sy = h - 1 - sy;
                *out++ = src[static_cast<std::ptrdiff_t>(sy) * pitch + sx];
            }
        } else {
            const double srcX = box.rect.x + 0 + 0.5 - static_cast<double>(center.x);
            const double srcY = box.rect.y + by + 0.5 - static_cast<double>(center.y);
            const int sdx = static_cast<int>((box.icos * srcX - box.isin * srcY) + cx - kHalf);
            const int sdy = static_cast<int>((box.isin * srcX + box.icos * srcY) + cy - kHalf);
            // A filtered sample needs its right and lower neighbours inside too.
            const std::int64_t loX = turn.smooth && flipX ? kOne : 0, hiX = (turn.smooth && !flipX ? w - 1 : w) * kOne;
            const std::int64_t loY = turn.smooth && flipY ? kOne : 0, hiY = (turn.smooth && !flipY ? h - 1 : h) * kOne;
            Within(sdx, box.icos, loX, hiX, b0, b1);
            Within(sdy, box.isin, loY, hiY, b0, b1);
            if (b1 <= b0) continue;
            const Steps steps{src, pitch, w, h, sdx + b0 * box.icos, sdy + b0 * box.isin, box.icos, box.isin};
            if (sampleOver != nullptr) {
                sampleOver(steps, d + placed.x + b0, b1 - b0);
                continue;
            }
            sample(steps, row_.data(), b1 - b0);
        }
        const int n = b1 - b0;
        if (n <= 0) continue;
        if (tinted)
            TintedBlend::Blend(row_.data(), n, SDL_PIXELFORMAT_ARGB8888, n, 1, frame, {placed.x + b0, y}, SDL_Rect{0, 0, 0, 0}, tint);
        else
            Over(row_.data(), d + placed.x + b0, n);
    }
    return true;
}

void TurnedBlit::BlendUntinted(const Source& source, SDL_Point at, SDL_Surface* frame, const SDL_Rect& clip) {
    const SDL_Rect placed{at.x, at.y, source.w, source.h};
    SDL_Rect shown;
    if (source.pixels == nullptr || !SDL_IntersectRect(&placed, &clip, &shown)) return;
    for (int y = shown.y; y < shown.y + shown.h; ++y)
        Over(source.pixels + static_cast<std::ptrdiff_t>(y - at.y) * source.pitch + (shown.x - at.x), FrameRow(frame, y) + shown.x, shown.w);
}

namespace {
// The probe: a small patterned copy, every alpha in it, drawn by SDL and by us over a
// patterned frame, turned, mirrored, tinted, filtered or not, cut by the frame's edges
// and by a clip.
constexpr int kProbeFrameW = 48, kProbeFrameH = 40;
constexpr int kProbeW = 19, kProbeH = 14;

struct ProbeCase {
    SDL_FRect dst;
    double degrees;
    SDL_RendererFlip flip;
    bool smooth;
    SDL_Color tint;
    SDL_Rect clip;  // empty: none
};

constexpr auto kBoth = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
const std::array<ProbeCase, 10> kProbeCases{{
        {{10.0f, 12.3f, 19.0f, 14.0f}, 33.0, SDL_FLIP_NONE, true, {255, 255, 255, 255}, {}},
        {{-6.4f, -5.0f, 19.6f, 14.2f}, 137.5, SDL_FLIP_HORIZONTAL, true, {200, 150, 90, 255}, {}},
        {{35.0f, 30.0f, 19.0f, 14.9f}, -12.0, SDL_FLIP_VERTICAL, true, {255, 255, 255, 128}, {}},
        {{14.0f, 10.0f, 19.0f, 14.0f}, 271.0, kBoth, true, {90, 200, 255, 30}, {18, 12, 15, 13}},
        {{12.0f, 9.0f, 19.0f, 14.0f}, 61.0, SDL_FLIP_HORIZONTAL, false, {255, 255, 255, 255}, {}},
        {{20.0f, 20.0f, 19.5f, 14.0f}, 200.0, SDL_FLIP_NONE, false, {120, 255, 60, 200}, {0, 0, 30, 30}},
        {{8.0f, 7.0f, 19.0f, 14.0f}, 90.0, SDL_FLIP_HORIZONTAL, true, {180, 180, 255, 255}, {}},
        {{30.0f, -3.0f, 19.0f, 14.0f}, 270.0, SDL_FLIP_NONE, false, {255, 255, 255, 255}, {}},
        {{5.0f, 15.0f, 19.0f, 14.0f}, 180.0, SDL_FLIP_VERTICAL, true, {255, 255, 255, 255}, {}},
        {{14.0f, 13.0f, 19.0f, 14.0f}, 0.7, SDL_FLIP_NONE, true, {255, 255, 255, 255}, {}},
}};

void FillFrame(SDL_Surface* s, const std::vector<Uint32>& pixels) {
    for (int y = 0; y < s->h; ++y)
        std::memcpy(FrameRow(s, y), &pixels[static_cast<std::size_t>(y * s->w)], static_cast<std::size_t>(s->w) * 4);
}

bool SameFrame(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(FrameRow(a, y), FrameRow(b, y), static_cast<std::size_t>(a->w) * 4) != 0) return false;
    return true;
}
}  // namespace

bool TurnedBlit::MatchesSdl(Uint32 frameFormat) {
    if (frameFormat != SDL_PIXELFORMAT_ARGB8888 && frameFormat != SDL_PIXELFORMAT_RGB888) return false;
    std::vector<Uint32> src(static_cast<std::size_t>(kProbeW * kProbeH)), background(static_cast<std::size_t>(kProbeFrameW * kProbeFrameH));
    auto byte = [](Uint32 k, Uint32 times, Uint32 plus) { return (k * times + plus) & 0xFFu; };
    for (std::size_t i = 0; i < src.size(); ++i) {
        const auto k = static_cast<Uint32>(i);
        // Runs of clear and opaque pixels among every other alpha.
        const Uint32 alpha = k % 7 == 0 ? 0u : k % 5 == 0 ? 255u : byte(k, 37, 11);
        src[i] = alpha << 24 | byte(k, 71, 13) << 16 | byte(k, 113, 7) << 8 | byte(k, 29, 91);
    }
    for (std::size_t i = 0; i < background.size(); ++i) {
        const auto k = static_cast<Uint32>(i);
        background[i] = byte(k, 53, 200) << 24 | byte(k, 17, 0) << 16 | byte(k, 89, 3) << 8 | byte(k, 41, 5);
    }
    SDL_Surface* sdlFrame = SDL_CreateRGBSurfaceWithFormat(0, kProbeFrameW, kProbeFrameH, 32, frameFormat);
    SDL_Surface* ourFrame = SDL_CreateRGBSurfaceWithFormat(0, kProbeFrameW, kProbeFrameH, 32, frameFormat);
    SDL_Renderer* renderer = sdlFrame != nullptr ? SDL_CreateSoftwareRenderer(sdlFrame) : nullptr;
    SDL_Texture* texture =
            renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kProbeW, kProbeH) : nullptr;
    bool same = texture != nullptr && ourFrame != nullptr && SDL_UpdateTexture(texture, nullptr, src.data(), kProbeW * 4) == 0 &&
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0;
    TurnedBlit ours;
    const Source source{src.data(), kProbeW, kProbeW, kProbeH};
    for (std::size_t i = 0; same && i < kProbeCases.size(); ++i) {
        const ProbeCase& c = kProbeCases[i];
        FillFrame(sdlFrame, background);
        FillFrame(ourFrame, background);
        SDL_SetTextureScaleMode(texture, c.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&c.clip) ? nullptr : &c.clip);
        SDL_RenderCopyExF(renderer, texture, nullptr, &c.dst, c.degrees, nullptr, c.flip);
        SDL_RenderFlush(renderer);
        const SDL_Rect whole{0, 0, kProbeFrameW, kProbeFrameH};
        SDL_Rect clip = whole;
        if (!SDL_RectEmpty(&c.clip)) SDL_IntersectRect(&c.clip, &whole, &clip);
        same = ours.Draw(source, {c.dst, c.degrees, c.flip, c.smooth, c.tint}, ourFrame, clip) && SameFrame(sdlFrame, ourFrame);
    }
    if (same) {  // the upright blit of a kept turned copy, over the frame's edge and under a clip
        FillFrame(sdlFrame, background);
        FillFrame(ourFrame, background);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect clip{3, 2, 40, 33}, at{-4, 24, kProbeW, kProbeH};
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderCopy(renderer, texture, nullptr, &at);
        SDL_RenderFlush(renderer);
        BlendUntinted(source, {at.x, at.y}, ourFrame, clip);
        same = SameFrame(sdlFrame, ourFrame);
    }
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (sdlFrame != nullptr) SDL_FreeSurface(sdlFrame);
    if (ourFrame != nullptr) SDL_FreeSurface(ourFrame);
    return same;
}

}  // namespace pt
