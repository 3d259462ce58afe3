/*
 * Draws the counter pill, coin, gem and stage progress markers of the top bar and adds them to the
 * sprite library. Each builder returns a finished recipe and shares only the colour constants, so
 * the order in which they are added does not matter. Within a recipe the order does matter: bases
 * come first, then shading, then highlights.
 */
#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
constexpr Color kInk = Rgb(0x1A1433);  // the dark outline of icons
constexpr Color kPillBody = Rgb(0x0A0E2A, 0.78f);
constexpr Color kGoldRim = Rgb(0xE08A00);
// This gold pair is not the same as the one in SpriteParts.h, although the names match, so
// changing one does not change the other.
constexpr Color kGoldLight = Rgb(0xFFE680);
constexpr Color kGold = Rgb(0xFFBE1F);
constexpr Color kGemTop = Rgb(0x8AF7FF);
constexpr Color kGemBottom = Rgb(0xD14BFF);

SpriteRecipe Pill() {
    // Nine-sliced: the round ends keep their shape however long the counter is.
    SpriteRecipe r{.name = "ui_pill", .width = 200, .height = 100, .slice = {50, 50, 50, 50}};
    // The slices are half the height, so top and bottom meet at 50 + 50 = 100 and only the 100
    // pixels in the middle of the width are left to stretch.
    r.shapes = {
        RoundedRect({2, 2}, {198, 98}, 48, kPillBody).Outline(3, WithAlpha(kWhite, 0.16f)),
        RoundedRect({14, 56}, {186, 90}, 20, WithAlpha(kWhite, 0.06f)),
    };
    return r;
}

SpriteRecipe Coin() {
    constexpr Vec2 c{64, 64};
    SpriteRecipe r{.name = "ui_coin", .width = 128, .height = 128, .worldSize = {0.45f, 0.45f}};
    // The face is raised 3 pixels over the rim, leaving 12 pixels of rim below and 6 above, which
    // gives the coin thickness. The star is drawn twice for the same effect, dark first and then
    // light 4 pixels higher.
    r.shapes = {
        Circle(c, 59, kGoldRim).Outline(5, kInk),
        Circle(c + Vec2(0, 3), 50, RadialGradient(c + Vec2(-14, 22), 70, kGoldLight, kGold)),
        Ring(c + Vec2(0, 3), 37, 42, WithAlpha(kGoldRim, 0.55f)),
        Star(c + Vec2(0, 0), 24, 11, 5, kGoldRim),
        Star(c + Vec2(0, 4), 24, 11, 5, Rgb(0xFFF4C0)),
        Ellipse(c + Vec2(-22, 28), {15, 8}, WithAlpha(kWhite, 0.8f)).Rotated(35),
        Circle(c + Vec2(-36, 10), 4, WithAlpha(kWhite, 0.6f)),
    };
    return r;
}

SpriteRecipe Gem() {
    SpriteRecipe r{.name = "ui_gem", .width = 128, .height = 128, .worldSize = {0.45f, 0.45f}};
    const std::vector<Vec2> outline{{38, 106}, {90, 106}, {116, 80}, {64, 12}, {12, 80}};
    auto facet = [](std::vector<Vec2> p, Color c) { return Polygon(std::move(p), c).Atop(); };
    // One gradient colours the whole gem, and the facets only tint it with translucent white or
    // ink. They share corner points, so moving one means moving it in each neighbour and in
    // `outline`.
    r.shapes = {
        Polygon(outline, LinearGradient({0, 106}, {0, 12}, kGemTop, kGemBottom)),
        facet({{38, 106}, {90, 106}, {100, 80}, {28, 80}}, WithAlpha(kWhite, 0.38f)),  // the table
        facet({{12, 80}, {38, 106}, {28, 80}}, WithAlpha(kWhite, 0.22f)),
        facet({{90, 106}, {116, 80}, {100, 80}}, WithAlpha(kInk, 0.12f)),
        facet({{12, 80}, {28, 80}, {64, 12}}, WithAlpha(kWhite, 0.12f)),
        facet({{100, 80}, {116, 80}, {64, 12}}, WithAlpha(kInk, 0.28f)),
        facet({{28, 80}, {64, 80}, {64, 12}}, WithAlpha(kWhite, 0.08f)),
        facet({{64, 80}, {100, 80}, {64, 12}}, WithAlpha(kInk, 0.1f)),
        Polygon(outline, kWhite).StrokeOnly(5, kInk),
        Star({44, 94}, 11, 3, 4, kWhite),
    };
    return r;
}

SpriteRecipe StageBar() {
    SpriteRecipe r{.name = "ui_stage_bar", .width = 150, .height = 26, .slice = {13, 13, 13, 13}};
    r.shapes = {
        Capsule({13, 13}, {137, 13}, 22, kPillBody).Outline(2, WithAlpha(kWhite, 0.2f)),
        Capsule({16, 13}, {134, 13}, 6, Rgb(0xFFD54A, 0.9f)),
    };
    return r;
}

SpriteRecipe StageCircle(const char* name, int size, Color ring, Color light, Color base, float shine) {
    const float h = static_cast<float>(size) * 0.5f;
    const Vec2 c{h, h};
    SpriteRecipe r{.name = name, .width = size, .height = size};
    // The ring is 8 pixels wide at any size, from h - 11 to h - 3, while the shine scales with h.
    // At size 96 the radii are 37 and 45; the size must be above 22 for the face to exist.
    r.shapes = {
        Circle(c, h - 3, ring).Outline(4, kInk),
        Circle(c, h - 11, RadialGradient(c + Vec2(-h * 0.3f, h * 0.4f), h * 1.3f, light, base)),
        Ellipse(c + Vec2(-h * 0.32f, h * 0.38f), {h * 0.28f, h * 0.15f}, WithAlpha(kWhite, shine)).Rotated(30),
    };
    return r;
}
}  // namespace

void AddTopBarSprites(SpriteLibrary& library) {
    library.Add(Pill());
    library.Add(Coin());
    library.Add(Gem());
    library.Add(StageBar());
    library.Add(StageCircle("ui_stage_current", 96, Rgb(0xFFFFFF), Rgb(0xFFC35A), Rgb(0xFF6A1A), 0.6f));
    library.Add(StageCircle("ui_stage_next", 80, Rgb(0x8C96D8), Rgb(0x3A447E), Rgb(0x1B2150), 0.25f));
}

}  // namespace pt
