// Filtered sprites drawn at a new size by our own scaling and blends must leave exactly the
// bytes SDL's own software renderer leaves: scaled up and down by odd ratios, from single
// rows and two-pixel columns, reaching beyond the frame's edges, cut by clips on every side,
// tinted or not, on both frame formats and from both texture formats.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "render/ScaledBlend.h"

namespace pt {
// Named: the test files are compiled in batches, and these names are common.
namespace scaled_blend_test {

// Draws the same random pixels once through SDL and once through ScaledBlend, then compares the
// two surfaces pixel by pixel. The first test checks Stretch alone against SDL_SoftStretchLinear,
// the second a whole Draw with clip, tint and blending against a software renderer, the third the
// draws that Draw must refuse, and the last which frame formats MatchesSdl accepts. Pixel and
// FirstDifference are shared by these comparisons, and SpritePixels feeds the second test. The
// generators have fixed seeds, so a failure comes back with the same pixels on the next run.
constexpr int kWidth = 96, kHeight = 64;
// An empty rectangle stands for no clip: the SDL side turns it into a null pointer, while Draw is
// handed it as it is.
constexpr SDL_Rect kNoClip{0, 0, 0, 0};
constexpr Uint32 kFrameFormats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};
// Both formats keep alpha in the top byte and differ in where red and blue lie, so one pixel
// buffer serves for either.
constexpr Uint32 kTextureFormats[] = {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888};

// The pitch counts bytes, so the row is stepped on a byte pointer before the cast to 32-bit
// pixels. Nothing checks the bounds or the format: x and y must lie within a surface of four bytes
// a pixel.
Uint32& Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch)[x];
}

// Walks the surfaces row by row and describes the first pixel that differs; an empty string means
// they are equal. All 32 bits count, even the byte that RGB888 leaves unused. The bounds come from
// the first surface, so the second must be at least as large.
std::string FirstDifference(SDL_Surface* sdl, SDL_Surface* ours) {
    for (int y = 0; y < sdl->h; ++y)
        for (int x = 0; x < sdl->w; ++x)
            if (Pixel(sdl, x, y) != Pixel(ours, x, y)) {
                char at[96];
                std::snprintf(at, sizeof at, "(%d, %d): SDL %08X, ours %08X", x, y, Pixel(sdl, x, y), Pixel(ours, x, y));
                return at;
            }
    return "";
}

// A sprite's pixels: runs of clear and of opaque ones among every other alpha.
std::vector<Uint32> SpritePixels(int w, int h, std::mt19937& random) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Runs are three pixels long and the pattern repeats every twelve: indices 0 to 2 are
        // clear, 3 to 5 opaque, 6 to 11 of random alpha. In a sprite 23 wide the second row starts
        // at index 23, which is kind 3, so the runs shift from row to row and the filter meets
        // different neighbours vertically too.
        const Uint32 kind = (i / 3) % 4;
        const Uint32 alpha = kind == 0 ? 0u : kind == 1 ? 255u : random() & 0xFFu;
        // Clear pixels get a random colour as well, so a difference in how hidden colour is
        // filtered into their neighbours can show.
        pixels[i] = alpha << 24 | (random() & 0xFFFFFFu);
    }
    return pixels;
}

TEST(ScaledBlendTest, ScalingMatchesSdlsLinearStretch) {
    struct Case {
        int srcW, srcH, dstW, dstH;
    };
    // Up and down by odd ratios, barely scaled, two pixels wide, one row tall, far enlarged.
    const Case cases[] = {{2, 2, 9, 7},   {7, 5, 3, 2},     {13, 11, 14, 10}, {2, 1, 17, 5},  {40, 1, 23, 3},
                          {5, 9, 5, 20},  {64, 48, 31, 17}, {3, 3, 96, 64},   {31, 7, 32, 7}, {17, 29, 1, 1}};
    std::mt19937 random(3);
    for (const Case& c : cases) {
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, c.srcW, c.srcH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, c.dstW, c.dstH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, c.dstW, c.dstH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(src != nullptr && sdl != nullptr && ours != nullptr);
        for (int y = 0; y < c.srcH; ++y)
            for (int x = 0; x < c.srcW; ++x) Pixel(src, x, y) = static_cast<Uint32>(random());
        ASSERT_EQ(SDL_SoftStretchLinear(src, nullptr, sdl, nullptr), 0);
        // Whole, then in four parts (as a clipped or partly hidden sprite is scaled).
        ScaledBlend::Stretch(static_cast<Uint32*>(src->pixels), src->pitch / 4, c.srcW, c.srcH, c.dstW, c.dstH, 0, c.dstW, 0, c.dstH,
                             static_cast<Uint32*>(ours->pixels), ours->pitch / 4);
        EXPECT_EQ(FirstDifference(sdl, ours), "") << c.srcW << "x" << c.srcH << " to " << c.dstW << "x" << c.dstH;
        // Clears the result of the whole stretch; otherwise a part that wrote nothing would still
        // compare equal.
        std::memset(ours->pixels, 0, static_cast<std::size_t>(ours->pitch) * static_cast<std::size_t>(c.dstH));
        // A 9x7 target splits at column 4 and row 2 into parts of 4x2, 5x2, 4x5 and 5x5. For 3x2
        // the row split is 0, so the upper two parts are empty, and for 1x1 only the last part
        // holds a pixel: Stretch must accept empty ranges.
        const int midX = c.dstW / 2, midY = c.dstH / 3;
        for (const SDL_Rect part : {SDL_Rect{0, 0, midX, midY}, SDL_Rect{midX, 0, c.dstW - midX, midY}, SDL_Rect{0, midY, midX, c.dstH - midY},
                                    SDL_Rect{midX, midY, c.dstW - midX, c.dstH - midY}})
            ScaledBlend::Stretch(static_cast<Uint32*>(src->pixels), src->pitch / 4, c.srcW, c.srcH, c.dstW, c.dstH, part.x, part.x + part.w,
                                 part.y, part.y + part.h, &Pixel(ours, part.x, part.y), ours->pitch / 4);
        EXPECT_EQ(FirstDifference(sdl, ours), "") << "in parts: " << c.srcW << "x" << c.srcH << " to " << c.dstW << "x" << c.dstH;
        SDL_FreeSurface(src);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
}

TEST(ScaledBlendTest, ScaledDrawsMatchSdlsSoftwareRenderer) {
    struct Case {
        const char* what;
        SDL_Rect src, dst, clip;
    };
    constexpr int kTextureW = 23, kTextureH = 17;
    const Case cases[] = {
            {"enlarged", {2, 1, 13, 9}, {5, 4, 41, 27}, kNoClip},
            {"shrunk, odd width", {0, 0, 23, 17}, {60, 3, 9, 7}, kNoClip},
            {"beyond the left and top", {0, 0, 23, 17}, {-9, -5, 37, 30}, kNoClip},
            {"beyond the right and bottom", {3, 2, 19, 14}, {70, 40, 33, 29}, kNoClip},
            {"beyond the frame and cut by a clip", {0, 0, 23, 17}, {-4, 30, 50, 40}, {6, 20, 40, 30}},
            {"cut on the left and top by a clip", {0, 0, 23, 17}, {8, 6, 46, 33}, {20, 15, 60, 40}},
            {"cut on the right and bottom by a clip", {1, 1, 21, 15}, {30, 20, 43, 31}, {0, 0, 60, 40}},
            {"cut on every side by a clip", {0, 0, 23, 17}, {10, 5, 70, 50}, {25, 18, 17, 9}},
            {"a clip leaving a column", {0, 0, 23, 17}, {10, 5, 70, 50}, {40, 0, 1, 64}},
            {"from one row", {4, 8, 15, 1}, {12, 30, 44, 6}, kNoClip},
            {"from two columns", {7, 0, 2, 17}, {50, 2, 11, 40}, kNoClip},
            {"barely scaled", {0, 0, 23, 17}, {37, 21, 24, 17}, kNoClip},
            {"clipped away", {0, 0, 23, 17}, {5, 5, 30, 20}, {60, 40, 10, 10}},
    };
    // Every tint with alpha below 255 also lowers some colour channel, because Draw declines a
    // tint of alpha alone, as the next test expects.
    const SDL_Color tints[] = {{255, 255, 255, 255}, {200, 150, 90, 255}, {250, 255, 255, 128}, {48, 39, 59, 15}, {255, 0, 255, 1}};
    std::mt19937 random(11);
    for (Uint32 frameFormat : kFrameFormats)
        for (Uint32 textureFormat : kTextureFormats)
            for (const Case& c : cases)
                for (const SDL_Color& tint : tints) {
                    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, frameFormat);
                    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, frameFormat);
                    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
                    ASSERT_TRUE(sdl != nullptr && ours != nullptr && renderer != nullptr);
                    // Both frames start from the same noise, so blending is checked over varied
                    // backgrounds and any pixel touched outside the clip shows up.
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x) Pixel(sdl, x, y) = Pixel(ours, x, y) = static_cast<Uint32>(random());
                    const std::vector<Uint32> pixels = SpritePixels(kTextureW, kTextureH, random);
                    SDL_Texture* texture = SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, kTextureW, kTextureH);
                    ASSERT_NE(texture, nullptr);
                    // SDL wants the row length in bytes, 92 here, whereas Draw below is given 23
                    // pixels.
                    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureW * 4);
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(texture, tint.a);
                    SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&c.clip) ? nullptr : &c.clip);
                    SDL_RenderCopy(renderer, texture, &c.src, &c.dst);
                    // The renderer may queue its commands; without the flush the surface could be
                    // compared before SDL has drawn into it.
                    SDL_RenderFlush(renderer);
                    ScaledBlend blend;
                    // True is expected even for the sprite that is clipped away: it ends at column
                    // 35 and row 25, the clip begins at 60 and 40, and both frames must simply
                    // stay as they were.
                    ASSERT_TRUE(blend.Draw(pixels.data(), kTextureW, textureFormat, kTextureW, kTextureH, c.src, c.dst, ours, c.clip, tint))
                            << c.what;
                    EXPECT_EQ(FirstDifference(sdl, ours), "") << SDL_GetPixelFormatName(frameFormat) << " from "
                                                              << SDL_GetPixelFormatName(textureFormat) << ", " << c.what << ", tint "
                                                              << int{tint.r} << " " << int{tint.g} << " " << int{tint.b} << " " << int{tint.a};
                    // The texture belongs to the renderer and the renderer draws into the surface,
                    // so they are released in that order.
                    SDL_DestroyTexture(texture);
                    SDL_DestroyRenderer(renderer);
                    SDL_FreeSurface(sdl);
                    SDL_FreeSurface(ours);
                }
}

// A false return tells the caller to let SDL draw instead, so a refused Draw must not have touched
// the frame, or the sprite would be blended over a partial result.
TEST(ScaledBlendTest, LeavesToSdlWhatItDoesNotDrawAsSdlDoes) {
    // Half transparent and unlike the grey background, so a draw that went ahead would change the
    // frame.
    const std::vector<Uint32> pixels(16 * 16, 0x80FF8040u);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(frame, nullptr);
    std::memset(frame->pixels, 0x5A, static_cast<std::size_t>(frame->pitch) * kHeight);
    ScaledBlend blend;
    struct Case {
        const char* what;
        Uint32 format;
        SDL_Rect src, dst;
        SDL_Color tint;
    };
    // The limits sit close to draws accepted above: a source two pixels wide is drawn but one
    // pixel is not, and 23x17 to 24x17 is drawn but 8x8 to 8x8 is not. The source outside the
    // texture reaches column 18 of 16.
    const Case cases[] = {
            {"a tint of alpha alone", SDL_PIXELFORMAT_ABGR8888, {0, 0, 8, 8}, {0, 0, 20, 20}, {255, 255, 255, 100}},
            {"another format", SDL_PIXELFORMAT_RGBA8888, {0, 0, 8, 8}, {0, 0, 20, 20}, {255, 255, 255, 255}},
            {"a source one pixel wide", SDL_PIXELFORMAT_ABGR8888, {3, 0, 1, 8}, {0, 0, 20, 20}, {255, 255, 255, 255}},
            {"a source outside the texture", SDL_PIXELFORMAT_ABGR8888, {10, 10, 8, 8}, {0, 0, 20, 20}, {255, 255, 255, 255}},
            {"no scaling", SDL_PIXELFORMAT_ABGR8888, {0, 0, 8, 8}, {4, 4, 8, 8}, {200, 100, 50, 255}},
    };
    for (const Case& c : cases) EXPECT_FALSE(blend.Draw(pixels.data(), 16, c.format, 16, 16, c.src, c.dst, frame, kNoClip, c.tint)) << c.what;
    // Checked once after all the cases, so a failure here gives the place but not the case that
    // drew.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(Pixel(frame, x, y), 0x5A5A5A5Au) << "drawn at " << x << ", " << y;
    SDL_FreeSurface(frame);
}

TEST(ScaledBlendTest, IsProbedTrueOnBothFrameFormatsOnly) {
    for (Uint32 format : kFrameFormats) EXPECT_TRUE(ScaledBlend::MatchesSdl(format)) << SDL_GetPixelFormatName(format);
    // A 16-bit frame must get a plain false, as the pixels here are handled as 32-bit words.
    EXPECT_FALSE(ScaledBlend::MatchesSdl(SDL_PIXELFORMAT_RGB565));
}

}  // namespace scaled_blend_test
}  // namespace pt
