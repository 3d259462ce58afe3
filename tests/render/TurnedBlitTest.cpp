// Our turned draw stands in for SDL's software renderer turning a copy: frame for frame it
// must leave the very bytes SDL leaves, whatever the turn (tiny, near a quarter, a whole
// quarter), the size (odd, even, a single pixel), the mirroring, the tint, the filtering,
// and however the clip and the frame's edges cut the turned copy.
#include "render/TurnedBlit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

namespace pt {
namespace {

constexpr auto kBothFlips = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);

// Random pixels with runs of clear and opaque ones among every other alpha, and clear
// ones of any colour.
std::vector<Uint32> RandomPixels(int w, int h, std::mt19937& random) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::uniform_int_distribution<Uint32> any(0, 0xFFFFFFFFu), pick(0, 9);
    for (Uint32& p : pixels) {
        const Uint32 kind = pick(random), colour = any(random) & 0x00FFFFFFu;
        p = kind < 3 ? colour : kind < 6 ? 0xFF000000u | colour : any(random);
    }
    return pixels;
}

struct FramePair {
    FramePair(int w, int h, Uint32 format, std::mt19937& random)
        : sdl(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), ours(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(sdl)), background(RandomPixels(w, h, random)) {}
    ~FramePair() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
    FramePair(const FramePair&) = delete;
    FramePair& operator=(const FramePair&) = delete;
    // Both frames back to the same background, its fourth bytes anything.
    void Reset() {
        for (SDL_Surface* s : {sdl, ours})
            for (int y = 0; y < s->h; ++y)
                std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                            &background[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)], static_cast<std::size_t>(s->w) * 4);
    }
    // The first pixel where the frames differ, or -1.
    int FirstDifference() const {
        for (int y = 0; y < sdl->h; ++y)
            for (int x = 0; x < sdl->w; ++x)
                if (At(sdl, x, y) != At(ours, x, y)) return y * sdl->w + x;
        return -1;
    }
    static Uint32 At(const SDL_Surface* s, int x, int y) {
        return static_cast<const Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x];
    }
    SDL_Surface* sdl;
    SDL_Surface* ours;
    SDL_Renderer* renderer;
    std::vector<Uint32> background;
};

struct TurnCase {
    int w, h;
    SDL_FRect dst;
    double degrees;
    SDL_RendererFlip flip;
    bool smooth;
    SDL_Color tint;
    SDL_Rect clip;  // empty: none
};

// Draws `c` both ways onto a fresh pair of frames; the first differing pixel, or -1.
int DrawBothWays(FramePair& frames, const TurnCase& c, const std::vector<Uint32>& pixels, TurnedBlit& ours) {
    frames.Reset();
    SDL_Texture* texture = SDL_CreateTexture(frames.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, c.w, c.h);
    EXPECT_NE(texture, nullptr);
    if (texture == nullptr) return -2;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), c.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, c.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_RenderSetClipRect(frames.renderer, SDL_RectEmpty(&c.clip) ? nullptr : &c.clip);
    SDL_RenderCopyExF(frames.renderer, texture, nullptr, &c.dst, c.degrees, nullptr, c.flip);
    SDL_RenderFlush(frames.renderer);
    SDL_DestroyTexture(texture);
    const SDL_Rect whole{0, 0, frames.ours->w, frames.ours->h};
    SDL_Rect clip = whole;
    if (!SDL_RectEmpty(&c.clip) && !SDL_IntersectRect(&c.clip, &whole, &clip)) clip = {0, 0, 0, 0};
    const bool drawn = ours.Draw({pixels.data(), c.w, c.w, c.h}, {c.dst, c.degrees, c.flip, c.smooth, c.tint}, frames.ours, clip);
    EXPECT_TRUE(drawn);
    return drawn ? frames.FirstDifference() : -2;
}

std::string DescribeTurn(const TurnCase& c, Uint32 format) {
    return testing::PrintToString(std::vector<double>{c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.degrees}) + " flip " + std::to_string(c.flip) +
           (c.smooth ? " smooth" : " nearest") + " tint " +
           testing::PrintToString(std::vector<int>{c.tint.r, c.tint.g, c.tint.b, c.tint.a}) + " clip " +
           testing::PrintToString(std::vector<int>{c.clip.x, c.clip.y, c.clip.w, c.clip.h}) + " " + SDL_GetPixelFormatName(format);
}

constexpr std::array<Uint32, 2> kTurnFrameFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

TEST(TurnedBlitTest, ProbeFindsItMatchingSdl) {
    for (Uint32 format : kTurnFrameFormats) EXPECT_TRUE(TurnedBlit::MatchesSdl(format)) << SDL_GetPixelFormatName(format);
    EXPECT_FALSE(TurnedBlit::MatchesSdl(SDL_PIXELFORMAT_RGB565));
}

TEST(TurnedBlitTest, TurnedPiecesMatchSdlByte_for_byte) {
    constexpr int kFrameW = 72, kFrameH = 64;
    struct Size {
        int w, h;
    };
    const std::array<Size, 7> sizes{{{1, 1}, {2, 2}, {2, 1}, {7, 5}, {16, 16}, {33, 20}, {24, 61}}};
    const std::array<double, 22> angles{1e-4,  -1e-4,    0.5,  1.0,   2.5, 30.0,  45.0,  89.99, 89.9999, 90.0,  90.0001,
                                        135.0, 179.999, 180.0, 270.0, 271.3, -37.0, -90.0, 359.99, 360.0,  720.0, 1000.5};
    const std::array<SDL_RendererFlip, 4> flips{SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL, kBothFlips};
    const std::array<SDL_Color, 6> tints{{{255, 255, 255, 255}, {200, 150, 90, 255}, {255, 255, 255, 128}, {90, 200, 255, 30},
                                          {255, 255, 255, 1}, {0, 0, 0, 255}}};
    // Clips inside the frame, over its edge, and one that keeps nothing.
    const std::array<SDL_Rect, 5> clips{{{0, 0, 0, 0}, {10, 8, 29, 23}, {-5, 30, 40, 50}, {30, 0, 42, 20}, {70, 70, 4, 4}}};
    std::mt19937 random(1234);
    TurnedBlit ours;
    int n = 0;
    for (Uint32 format : kTurnFrameFormats) {
        FramePair frames(kFrameW, kFrameH, format, random);
        for (const Size size : sizes) {
            const std::vector<Uint32> pixels = RandomPixels(size.w, size.h, random);
            std::uniform_real_distribution<float> x(-0.6f * static_cast<float>(size.w), kFrameW - 0.4f * static_cast<float>(size.w));
            std::uniform_real_distribution<float> y(-0.6f * static_cast<float>(size.h), kFrameH - 0.4f * static_cast<float>(size.h));
            std::uniform_real_distribution<float> fraction(0.0f, 0.99f);
            for (const double degrees : angles)
                for (const SDL_RendererFlip flip : flips)
                    for (const bool smooth : {true, false}) {
                        if (flip == SDL_FLIP_NONE && static_cast<int>(degrees / 360) == degrees / 360) continue;  // SDL does not turn it
                        ++n;
                        const TurnCase c{size.w, size.h,
                                     {x(random), y(random), static_cast<float>(size.w) + (n % 3 == 0 ? fraction(random) : 0.0f),
                                      static_cast<float>(size.h) + (n % 4 == 0 ? fraction(random) : 0.0f)},
                                     degrees, flip, smooth, tints[static_cast<std::size_t>(n) % tints.size()],
                                     clips[static_cast<std::size_t>(n / 2) % clips.size()]};
                        EXPECT_EQ(DrawBothWays(frames, c, pixels, ours), -1) << DescribeTurn(c, format);
                    }
        }
    }
}

TEST(TurnedBlitTest, TremblingSkyMatchesSdl) {
    // The whole sky, a little larger than the frame, turned by 1 to 3 degrees either way,
    // drifting by fractions of a pixel, plain and darkened.
    constexpr int kFrameW = 180, kFrameH = 320;
    const std::array<double, 6> angles{1.0, -1.0, 2.0, -2.5, 3.0, 1.37};
    const std::array<SDL_Color, 2> tints{{{255, 255, 255, 255}, {128, 115, 153, 255}}};
    std::mt19937 random(99);
    TurnedBlit ours;
    for (Uint32 format : kTurnFrameFormats) {
        FramePair frames(kFrameW, kFrameH, format, random);
        const std::vector<Uint32> sky = [&] {
            std::vector<Uint32> p = RandomPixels(kFrameW + 11, kFrameH + 20, random);
            for (Uint32& v : p) v |= 0xFF000000u;  // an opaque sky
            return p;
        }();
        std::uniform_real_distribution<float> drift(-6.9f, -4.1f);
        for (const double degrees : angles)
            for (const SDL_Color tint : tints)
                for (const bool smooth : {true, false}) {
                    const TurnCase c{kFrameW + 11, kFrameH + 20, {drift(random), drift(random), kFrameW + 11.4f, kFrameH + 20.0f},
                                 degrees, SDL_FLIP_HORIZONTAL, smooth, tint, {0, 0, kFrameW, kFrameH}};
                    EXPECT_EQ(DrawBothWays(frames, c, sky, ours), -1) << DescribeTurn(c, format);
                }
    }
}

TEST(TurnedBlitTest, LeavesToSdlWhatItDoesNotCover) {
    std::mt19937 random(5);
    FramePair frames(16, 16, SDL_PIXELFORMAT_ARGB8888, random);
    const std::vector<Uint32> pixels = RandomPixels(4, 4, random);
    TurnedBlit ours;
    const SDL_Rect clip{0, 0, 16, 16};
    // A size other than the copy's (SDL would scale it first), and an upright unmirrored
    // draw (SDL does not turn it).
    EXPECT_FALSE(ours.Draw({pixels.data(), 4, 4, 4}, {{2, 2, 5, 4}, 30.0, SDL_FLIP_NONE, true, {255, 255, 255, 255}}, frames.ours, clip));
    EXPECT_FALSE(ours.Draw({pixels.data(), 4, 4, 4}, {{2, 2, 4, 4}, 360.0, SDL_FLIP_NONE, true, {255, 255, 255, 255}}, frames.ours, clip));
}

}  // namespace
}  // namespace pt
