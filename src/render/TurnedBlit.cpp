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

// SDL's filtered sample of the four pixels about a point, `ex` and `ey` its fraction
// (16 bits) of the way across and down: each channel across the top pair and the bottom
// pair, then down between the two, each step rounded down.
#if defined(__SSE2__)
// floor(d * e / 65536) in each lane, for d signed and e unsigned (16 bits each).
__m128i MulHigh(__m128i d, __m128i e) { return _mm_sub_epi16(_mm_mulhi_epu16(d, e), _mm_and_si128(e, _mm_srai_epi16(d, 15))); }

Uint32 Sample(__m128i top, __m128i bottom, bool flipX, bool flipY, int ex, int ey) {
    // Each row's pair (left, right); mirrored, the pairs and the rows trade places.
    if (flipY) std::swap(top, bottom);
    const __m128i pairs = _mm_unpacklo_epi32(top, bottom);  // top-left, bottom-left, top-right, bottom-right
    const __m128i zero = _mm_setzero_si128();
    __m128i left = _mm_unpacklo_epi8(pairs, zero), right = _mm_unpackhi_epi8(pairs, zero);
    if (flipX) std::swap(left, right);
    // Across: the top row in the low four lanes, the bottom row in the high four.
    const __m128i across = _mm_add_epi16(MulHigh(_mm_sub_epi16(right, left), _mm_set1_epi16(static_cast<short>(ex))), left);
    const __m128i below = _mm_srli_si128(across, 8);
    const __m128i down = _mm_add_epi16(MulHigh(_mm_sub_epi16(below, across), _mm_set1_epi16(static_cast<short>(ey))), across);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(down, zero)));
}
#else
Uint32 Channel(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int shift, int ex, int ey) {
    const int a = static_cast<int>(c00 >> shift & 0xFFu), b = static_cast<int>(c01 >> shift & 0xFFu);
    const int c = static_cast<int>(c10 >> shift & 0xFFu), d = static_cast<int>(c11 >> shift & 0xFFu);
    const int top = ((((b - a) * ex) >> kFractionBits) + a) & 0xFF;
    const int bottom = ((((d - c) * ex) >> kFractionBits) + c) & 0xFF;
    return static_cast<Uint32>(((((bottom - top) * ey) >> kFractionBits) + top) & 0xFF) << shift;
}
#endif

// SDL's blit of a turned surface with no tint (its MMX loop): clear pixels leave the
// frame alone, opaque ones replace it whole, the rest weigh both sides by alpha / 256,
// and the frame's fourth byte (alpha, or unused) weighs the turned one's by 255 / 256.
void Over(const Uint32* s, Uint32* d, int n) {
    for (int i = 0; i < n; ++i) {
        const Uint32 p = s[i], a = p >> 24;
        if (a == 0) continue;
        if (a == 0xFFu) {
            d[i] = p;
            continue;
        }
        const Uint32 q = d[i], keep = 255u - a;
        auto lane = [&](int shift, Uint32 weight) { return ((p >> shift & 0xFFu) * weight >> 8) + ((q >> shift & 0xFFu) * keep >> 8); };
        d[i] = lane(24, 255u) << 24 | lane(16, a) << 16 | lane(8, a) << 8 | lane(0, a);
    }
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
    auto pixel = [&](int x, int y) { return src[static_cast<std::ptrdiff_t>(y) * pitch + x]; };
#if defined(__SSE2__)
    const __m128i kAlphaBytes = _mm_set_epi32(0, 0, static_cast<int>(0xFF000000u), static_cast<int>(0xFF000000u));
#endif
    const int cx = static_cast<int>(static_cast<double>(center.x) * 65536.0), cy = static_cast<int>(static_cast<double>(center.y) * 65536.0);

    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        Uint32* d = FrameRow(frame, y);
        if (clearsFourthByte)
            for (int x = shown.x; x < shown.x + shown.w; ++x) d[x] &= 0x00FFFFFFu;
        const int by = y - placed.y;
        // The columns of the turned surface that show, narrowed to those sampling the source.
        int b0 = shown.x - placed.x, b1 = b0 + shown.w;
        Uint32* out = row_.data();
        if (box.quarters >= 0) {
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
                *out++ = pixel(sx, sy);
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
            int px = sdx + b0 * box.icos, py = sdy + b0 * box.isin;
            if (turn.smooth) {
                for (int bx = b0; bx < b1; ++bx, px += box.icos, py += box.isin) {
                    int dx = px >> kFractionBits, dy = py >> kFractionBits;
                    if (flipX) dx = w - 1 - dx;
                    if (flipY) dy = h - 1 - dy;
                    const Uint32* s = src + static_cast<std::ptrdiff_t>(dy) * pitch + dx;
                    const int ex = px & 0xFFFF, ey = py & 0xFFFF;
#if defined(__SSE2__)
                    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
                    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + pitch));
                    // Clear all round: so is the sample.
                    *out++ = (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(_mm_or_si128(top, bottom), kAlphaBytes), _mm_setzero_si128())) & 0xFF) == 0xFF
                                     ? 0u
                                     : Sample(top, bottom, flipX, flipY, ex, ey);
#else
                    Uint32 c00 = s[0], c01 = s[1], c10 = s[pitch], c11 = s[pitch + 1];
                    if (((c00 | c01 | c10 | c11) >> 24) == 0) {  // clear all round: so is the sample
                        *out++ = 0;
                        continue;
                    }
                    if (flipX) std::swap(c00, c01), std::swap(c10, c11);
                    if (flipY) std::swap(c00, c10), std::swap(c01, c11);
                    *out++ = Channel(c00, c01, c10, c11, 24, ex, ey) | Channel(c00, c01, c10, c11, 16, ex, ey) |
                             Channel(c00, c01, c10, c11, 8, ex, ey) | Channel(c00, c01, c10, c11, 0, ex, ey);
#endif
                }
            } else {
                for (int bx = b0; bx < b1; ++bx, px += box.icos, py += box.isin) {
                    int dx = px >> kFractionBits, dy = py >> kFractionBits;
                    if (flipX) dx = w - 1 - dx;
                    if (flipY) dy = h - 1 - dy;
                    *out++ = pixel(dx, dy);
                }
            }
        }
        const int n = b1 - b0;
        if (n <= 0) continue;
        if (tinted)
            TintedBlend::Blend(row_.data(), n, n, 1, frame, {placed.x + b0, y}, SDL_Rect{0, 0, 0, 0}, tint);
        else
            Over(row_.data(), d + placed.x + b0, n);
    }
    return true;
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
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (sdlFrame != nullptr) SDL_FreeSurface(sdlFrame);
    if (ourFrame != nullptr) SDL_FreeSurface(ourFrame);
    return same;
}

}  // namespace pt
