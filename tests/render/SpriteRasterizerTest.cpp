/*
 * Rasterises small recipes and looks at single pixels of the result: whether shapes cover what
 * they should, how edges and gradients blend, and what colour lies under transparent pixels.
 * Shapes are given with y up while image rows count down from the top, so the expected positions
 * are flipped between the two. The last test compares a sprite made at half scale with the
 * full-size one averaged down, then with the call that rasterises several sprites at once.
 */
#include "render/SpriteRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pt {
namespace {

// Pure red and pure blue share no channel, so a gradient between them can be followed by reading r
// or b alone.
constexpr Color kRedInk = Rgb(0xFF0000);
constexpr Color kBlueInk = Rgb(0x0000FF);

// A pixel to look at (column, row from the top) and whether it should be covered.
struct Probe {
    int x, y;
    bool covered;
};

// One picture to rasterise and the pixels to check in it; the name also labels failures.
struct RasterCase {
    std::string name;
    std::vector<Shape> shapes;
    std::vector<Probe> probes;
};

// Every shape in a 64 x 64 box, with y up: row 0 is the top of the box.
std::vector<RasterCase> Cases() {
    // In a box 64 high, the centre of row r is at y = 63.5 - r. For the circle of radius 20 about
    // (32, 32), row 13 is y 50.5, some 18.5 from the centre and covered, while row 9 is y 54.5,
    // some 22.5 away and clear. The low circle at y 8 shows up around row 56 for the same reason.
    // The moved and scaled one ends with radius 12 about (16, 32), so column 5 is still inside it.
    return {
        {"circle", {Circle({32, 32}, 20, kRedInk)}, {{32, 32, true}, {0, 0, false}, {63, 63, false}, {32, 13, true}, {32, 9, false}}},
        {"ellipse", {Ellipse({32, 32}, {28, 8}, kRedInk)}, {{6, 32, true}, {32, 20, false}, {32, 27, true}}},
        {"ring", {Ring({32, 32}, 12, 20, kRedInk)}, {{32, 32, false}, {32, 16, true}, {32, 5, false}}},
        // A quarter from the +x axis counter-clockwise: the upper right.
        {"arc", {Arc({32, 32}, 10, 24, 0, 90, kRedInk)}, {{44, 20, true}, {20, 20, false}, {44, 44, false}, {20, 44, false}}},
        {"rounded rect corner", {RoundedRect({8, 8}, {56, 56}, 16, kRedInk)}, {{32, 32, true}, {9, 9, false}, {9, 32, true}}},
        {"triangle up", {Polygon({{8, 8}, {56, 8}, {32, 56}}, kRedInk)}, {{32, 50, true}, {32, 12, true}, {10, 12, false}}},
        {"star has a hollow between its tips", {Star({32, 32}, 28, 10, 5, kRedInk)}, {{32, 32, true}, {32, 10, true}, {12, 48, false}}},
        {"capsule", {Capsule({12, 32}, {52, 32}, 10, kRedInk)}, {{8, 31, true}, {55, 31, true}, {32, 24, false}}},
        {"y is up: a shape low in the box is in the bottom rows", {Circle({32, 8}, 6, kRedInk)}, {{32, 56, true}, {32, 8, false}}},
        {"erase cuts a hole", {Circle({32, 32}, 24, kRedInk), Circle({32, 32}, 8, kRedInk).Erase()}, {{32, 32, false}, {32, 14, true}}},
        {"atop paints only over what is there", {Circle({16, 32}, 12, kRedInk), Circle({48, 32}, 12, kBlueInk).Atop()}, {{16, 31, true}, {48, 31, false}}},
        {"stroke only leaves the inside empty", {Circle({32, 32}, 20, kRedInk).StrokeOnly(4, kRedInk)}, {{32, 32, false}, {32, 12, true}}},
        {"a rotated bar stands upright", {RoundedRect({4, 28}, {60, 36}, 0, kRedInk).Rotated(90)}, {{32, 6, true}, {6, 32, false}}},
        {"moved and scaled", {Circle({32, 32}, 4, kRedInk).Scaled({3, 3}).Moved({-16, 0})}, {{16, 31, true}, {5, 31, true}, {32, 31, false}}},
    };
}

TEST(SpriteRasterizerTest, ShapesCoverTheirPixelsAndNoOthers) {
    for (const RasterCase& c : Cases()) {
        SpriteRecipe recipe{.name = c.name, .width = 64, .height = 64, .shapes = c.shapes};
        const RgbaImage image = RasterizeSprite(recipe);
        ASSERT_EQ(image.width, 64);
        // Four values per pixel; this and the width are asserted before any pixel is looked up.
        ASSERT_EQ(image.pixels.size(), 64u * 64u * 4u);
        for (const Probe& p : c.probes) {
            // The probes keep clear of the outlines, so their coverage must be nearly full or
            // nearly nothing and no blended edge pixel is judged.
            const float alpha = image.At(p.x, p.y).a;
            if (p.covered)
                EXPECT_GT(alpha, 0.95f) << c.name << " at " << p.x << "," << p.y;
            else
                EXPECT_LT(alpha, 0.05f) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST(SpriteRasterizerTest, EdgesAreAntiAliased) {
    SpriteRecipe recipe{.name = "edge", .width = 64, .height = 64, .shapes = {RoundedRect({0, 0}, {32.5f, 64}, 0, kRedInk)}};
    const RgbaImage image = RasterizeSprite(recipe);
    EXPECT_GT(image.At(31, 10).a, 0.95f);
    // The rectangle ends at x 32.5 and pixel 32 spans 32 to 33, so half of it is inside.
    EXPECT_NEAR(image.At(32, 10).a, 0.5f, 0.1f) << "the pixel the edge halves is half covered";
    EXPECT_LT(image.At(33, 10).a, 0.05f);
}

TEST(SpriteRasterizerTest, GradientsRunFromTheirFirstToTheirLastStop) {
    SpriteRecipe linear{.name = "linear", .width = 64, .height = 64,
                        .shapes = {RoundedRect({0, 0}, {64, 64}, 0, LinearGradient({0, 64}, {0, 0}, kRedInk, kBlueInk))}};
    const RgbaImage a = RasterizeSprite(linear);
    EXPECT_GT(a.At(32, 0).r, 0.95f) << "red at the top";
    EXPECT_GT(a.At(32, 63).b, 0.95f) << "blue at the bottom";
    // Row 32 is centred on y 31.5, which is 32.5 / 64 or about 0.51 of the way down, leaving red
    // near 0.49.
    EXPECT_NEAR(a.At(32, 32).r, 0.5f, 0.05f);

    SpriteRecipe radial{.name = "radial", .width = 64, .height = 64,
                        .shapes = {Circle({32, 32}, 32, RadialGradient({32, 32}, 30, kRedInk, WithAlpha(kRedInk, 0.0f)))}};
    const RgbaImage b = RasterizeSprite(radial);
    EXPECT_GT(b.At(32, 32).a, 0.95f);
    // The centre of this pixel is about 14.5 from the middle of a fade that reaches zero at 30, so
    // alpha is near 1 - 14.5 / 30 = 0.52. The disc's own edge at 32 is too far out to matter.
    EXPECT_NEAR(b.At(32, 17).a, 0.5f, 0.06f);
}

TEST(SpriteRasterizerTest, TransparentPixelsTakeTheirNeighboursColour) {
    // Filtered scaling mixes in the colour of transparent neighbours: they must not be black.
    SpriteRecipe recipe{.name = "white", .width = 16, .height = 16, .shapes = {Circle({8, 8}, 4, kWhite)}};
    const RgbaImage image = RasterizeSprite(recipe);
    // Its centre (8.5, 12.5) is about 4.5 from the disc's, half a pixel beyond the radius of 4.
    const Color beside = image.At(8, 3);  // just outside the top of the disc
    EXPECT_LT(beside.a, 0.05f);
    EXPECT_GT(beside.r, 0.9f);
}

TEST(SpriteRasterizerTest, ASpriteRasterisedSmallerLooksLikeTheFullSizeOneScaledDown) {
    // A crisp ring, a blurred glow and an outlined box: each keeps its place, its edges and
    // its softness at a quarter of the pixels, and the many-sprite path gives the same.
    const SpriteRecipe recipe{.name = "mix", .width = 128, .height = 96, .shapes = {
        Circle({40, 48}, 30, Rgb(0x3060FF)).Blurred(12),
        Ring({40, 48}, 14, 22, kWhite),
        RoundedRect({76, 20}, {120, 76}, 8, Rgb(0xFF8020)).Outline(4, Rgb(0x202020)),
    }};
    const RgbaImage full = RasterizeSprite(recipe);
    const RgbaImage half = RasterizeSprite(recipe, 0.5f);
    ASSERT_EQ(half.width, 64);
    ASSERT_EQ(half.height, 48);
    float worst = 0.0f;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            float a = 0.0f;  // the full-size sprite's coverage over the same square
            // Half-size pixel (x, y) covers a 2 x 2 block of the full one: (10, 5) takes columns
            // 20 and 21 of rows 10 and 11. Each adds a quarter, giving their mean.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) a += full.At(2 * x + dx, 2 * y + dy).a / 4.0f;
            worst = std::max(worst, std::abs(half.At(x, y).a - a));
        }
    }
    // The small sprite is drawn afresh rather than shrunk, so its edges may differ a little from
    // the mean.
    EXPECT_LT(worst, 0.2f);
    const std::vector<RgbaImage> many = RasterizeSprites({recipe, recipe}, 2, 0.5f);
    ASSERT_EQ(many.size(), 2u);
    // Here the match must be exact, and the second of two equal recipes is checked, so a sprite's
    // place in the list must not affect its pixels.
    EXPECT_EQ(many[1].pixels, half.pixels);
}

}  // namespace
}  // namespace pt
