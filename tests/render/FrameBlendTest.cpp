// The software renderer's own fills and blends must leave exactly the bytes SDL's own
// software renderer leaves: every alpha, tints, sizes with odd ends, rectangles cut by the
// frame's edges and by a clip, on both frame formats a window or an offscreen frame has.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "render/FrameBlend.h"
#include "render/TintedBlend.h"

namespace pt {
// Named: the test files are compiled in batches, and these names are common.
namespace frame_blend_test {

constexpr int kWidth = 256, kHeight = 40;
constexpr SDL_Rect kNoClip{0, 0, 0, 0};

// Two frames with the same pixels: one SDL's software renderer draws into, one ours.
// Every channel value sits in every column, and the top byte varies (an RGB frame's is
// whatever SDL's blits left there).
struct Frames {
    explicit Frames(Uint32 format)
        : sdl(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format)),
          ours(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(sdl)) {
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto v = static_cast<Uint32>(x);
                Pixel(sdl, x, y) = (random() & 0xFF000000u) | ((v * 7 + static_cast<Uint32>(y)) & 0xFFu) << 16 | v << 8 | (255u - v);
            }
        for (int y = 0; y < kHeight; ++y) std::memcpy(&Pixel(ours, 0, y), &Pixel(sdl, 0, y), kWidth * 4);
    }
    ~Frames() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;
    static Uint32& Pixel(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch)[x];
    }
    void Clip(const SDL_Rect& clip) { SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&clip) ? nullptr : &clip); }
    // Where the two differ first, or "" when they are the same.
    std::string FirstDifference() {
        SDL_RenderFlush(renderer);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixel(sdl, x, y) != Pixel(ours, x, y)) {
                    char at[96];
                    std::snprintf(at, sizeof at, "(%d, %d): SDL %08X, ours %08X", x, y, Pixel(sdl, x, y), Pixel(ours, x, y));
                    return at;
                }
        return "";
    }
    SDL_Surface* sdl;
    SDL_Surface* ours;
    SDL_Renderer* renderer;
};

constexpr Uint32 kFrameFormats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};

TEST(FrameBlendTest, OurBlendsAreProbedTrueOnBothFrameFormatsOnly) {
    for (Uint32 format : kFrameFormats) {
        EXPECT_TRUE(FrameBlend::MatchesSdl(format)) << SDL_GetPixelFormatName(format);
        EXPECT_TRUE(TintedBlend::MatchesSdl(format)) << SDL_GetPixelFormatName(format);
    }
    EXPECT_FALSE(FrameBlend::MatchesSdl(SDL_PIXELFORMAT_RGB565));
}

// Where a rectangle goes: inside, with an odd width, across each edge of the frame, one
// pixel, and cut by a clip inside the frame.
struct Placement {
    const char* what;
    SDL_Rect rect;
    SDL_Rect clip;
};
constexpr Placement kPlacements[] = {
        {"inside", {5, 3, 200, 20}, kNoClip},
        {"odd width", {1, 0, 7, 40}, kNoClip},
        {"across the left and top edges", {-9, -4, 30, 12}, kNoClip},
        {"across the right and bottom edges", {240, 30, 33, 19}, kNoClip},
        {"one pixel", {100, 17, 1, 1}, kNoClip},
        {"cut by a clip", {0, 0, 256, 40}, {37, 5, 101, 9}},
};

TEST(FrameBlendTest, FillsOfEveryAlphaMatchSdl) {
    for (Uint32 format : kFrameFormats)
        for (const Placement& p : kPlacements) {
            Frames f(format);
            f.Clip(p.clip);
            SDL_SetRenderDrawBlendMode(f.renderer, SDL_BLENDMODE_BLEND);
            // Every alpha over the same pixels, each on top of the last.
            for (int a = 0; a < 256; ++a) {
                const SDL_Color c{static_cast<Uint8>(a * 37), static_cast<Uint8>(255 - a), static_cast<Uint8>(a * 11 + 3), static_cast<Uint8>(a)};
                SDL_SetRenderDrawColor(f.renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(f.renderer, &p.rect);
                FrameBlend::Fill(f.ours, p.rect, p.clip, c);
                ASSERT_EQ(f.FirstDifference(), "") << SDL_GetPixelFormatName(format) << ", " << p.what << ", alpha " << a;
            }
        }
}

// A sprite's pixels: every alpha, runs of clear and of opaque pixels (wider than our loops
// take at once, and not lined up with them), random colours.
std::vector<Uint32> SpritePixels(int w, int h) {
    std::mt19937 random(11);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::size_t run = (i / 5) % 4;
        const Uint32 alpha = run == 0 ? 0u : run == 1 ? 255u : static_cast<Uint32>(i * 7 % 256);
        pixels[i] = alpha << 24 | (random() & 0xFFFFFFu);
    }
    return pixels;
}

struct Blended {
    const char* what;
    int w, h;
    SDL_Point at;
    SDL_Rect clip;
};
constexpr Blended kBlends[] = {
        {"inside", 150, 30, {9, 4}, kNoClip},
        {"one column", 1, 17, {3, 2}, kNoClip},
        {"odd width", 7, 9, {250, 1}, kNoClip},
        {"across the left and top edges", 61, 23, {-13, -7}, kNoClip},
        {"across the right and bottom edges", 45, 21, {219, 28}, kNoClip},
        {"cut by a clip", 200, 40, {2, 0}, {31, 6, 77, 13}},
};
constexpr SDL_Color kUntinted{255, 255, 255, 255};
// Tints with colour (our tinted blend) and none (our untinted blend).
constexpr SDL_Color kTints[] = {kUntinted, {200, 150, 90, 255}, {250, 255, 255, 128}, {90, 200, 255, 30}, {0, 0, 0, 255}};

TEST(FrameBlendTest, SpritesBlendedWithAndWithoutATintMatchSdl) {
    for (Uint32 frameFormat : kFrameFormats)
        for (Uint32 textureFormat : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888})
            for (const Blended& b : kBlends)
                for (const SDL_Color& tint : kTints) {
                    Frames f(frameFormat);
                    const std::vector<Uint32> pixels = SpritePixels(b.w, b.h);
                    SDL_Texture* texture = SDL_CreateTexture(f.renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, b.w, b.h);
                    ASSERT_NE(texture, nullptr);
                    SDL_UpdateTexture(texture, nullptr, pixels.data(), b.w * 4);
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(texture, tint.a);
                    f.Clip(b.clip);
                    const SDL_Rect to{b.at.x, b.at.y, b.w, b.h};
                    SDL_RenderCopy(f.renderer, texture, nullptr, &to);
                    if (TintedBlend::Colored(tint))
                        TintedBlend::Blend(pixels.data(), b.w, textureFormat, b.w, b.h, f.ours, b.at, b.clip, tint);
                    else
                        FrameBlend::Blend(pixels.data(), b.w, textureFormat, b.w, b.h, f.ours, b.at, b.clip);
                    EXPECT_EQ(f.FirstDifference(), "") << SDL_GetPixelFormatName(frameFormat) << " from " << SDL_GetPixelFormatName(textureFormat)
                                                       << ", " << b.what << ", tint " << int{tint.r} << " " << int{tint.g} << " "
                                                       << int{tint.b} << " " << int{tint.a};
                    SDL_DestroyTexture(texture);
                }
}

}  // namespace frame_blend_test
}  // namespace pt
