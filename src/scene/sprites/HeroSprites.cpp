#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
// The hero: a round little astronaut with cat-like ears on its helmet, in the game's
// warm orange against the cool sky.
constexpr Color kSuit = Rgb(0xFF8A3D);
constexpr Color kSuitLight = Rgb(0xFFB36B);
constexpr Color kSuitDark = Rgb(0xC4561B);
constexpr Color kOutline = Rgb(0x3A1A0E);
constexpr Color kVisor = Rgb(0x2B3A7A);
constexpr Color kVisorGlow = Rgb(0x7FE8FF);

SpriteRecipe Leg() {
    SpriteRecipe r{.name = "hero_leg", .width = 48, .height = 84, .worldSize = {0.16f, 0.28f}, .pivot = {0.5f, 0.5f}};
    r.shapes = {
        Capsule({24, 70}, {24, 26}, 26, LinearGradient({0, 70}, {0, 20}, kSuitLight, kSuit)).Outline(4, kOutline),
        RoundedRect({6, 4}, {42, 26}, 10, Rgb(0x4A4E6E)).Outline(4, kOutline),
    };
    return r;
}

SpriteRecipe Body() {
    SpriteRecipe r{.name = "hero_body", .width = 150, .height = 138, .worldSize = {0.5f, 0.46f}};
    r.shapes = {
        RoundedRect({14, 8}, {136, 130}, 44, LinearGradient({0, 130}, {0, 8}, kSuitLight, kSuitDark)).Outline(5, kOutline),
        RoundedRect({14, 52}, {136, 70}, 4, Rgb(0x4A4E6E)).Atop(),
        Circle({75, 61}, 13, Rgb(0xFFD54A)).Outline(3, kOutline),
        RoundedRect({30, 104}, {70, 118}, 7, WithAlpha(kWhite, 0.35f)),
    };
    return r;
}

SpriteRecipe Head() {
    SpriteRecipe r{.name = "hero_head", .width = 186, .height = 168, .worldSize = {0.62f, 0.56f}};
    r.shapes = {
        // Ears first, so the helmet overlaps their roots.
        Polygon({{26, 96}, {40, 166}, {82, 118}}, kSuit).Outline(5, kOutline),
        Polygon({{160, 96}, {146, 166}, {104, 118}}, kSuit).Outline(5, kOutline),
        Polygon({{38, 112}, {44, 148}, {66, 122}}, Rgb(0xFFC2D6)),
        Polygon({{148, 112}, {142, 148}, {120, 122}}, Rgb(0xFFC2D6)),
        Circle({93, 72}, 68, RadialGradient({74, 96}, 90, kSuitLight, kSuitDark)).Outline(5, kOutline),
        RoundedRect({44, 44}, {142, 96}, 24, LinearGradient({0, 96}, {0, 44}, kVisor, Rgb(0x141B45))).Outline(4, kOutline),
        Circle({74, 72}, 9, kVisorGlow),
        Circle({112, 72}, 9, kVisorGlow),
        RoundedRect({56, 84}, {86, 92}, 4, WithAlpha(kWhite, 0.45f)),
    };
    return r;
}

SpriteRecipe Smoke() {
    SpriteRecipe r{.name = "fx_smoke", .width = 96, .height = 96, .worldSize = {1.0f, 1.0f}};
    r.shapes = {
        Circle({48, 48}, 40, RadialGradient({48, 48}, 40, Rgb(0xFFFFFF, 0.9f), Rgb(0xFFFFFF, 0.0f))).Blurred(6),
        Circle({36, 56}, 20, Rgb(0xFFFFFF, 0.35f)).Blurred(8),
    };
    return r;
}
}  // namespace

void AddHeroSprites(SpriteLibrary& library) {
    library.Add(Leg());
    library.Add(Body());
    library.Add(Head());
    library.Add(Smoke());
}

}  // namespace pt
