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
constexpr Color kEarInside = Rgb(0xFFC2D6);
constexpr Color kBoot = Rgb(0x4A4E6E);

SpriteRecipe Leg() {
    SpriteRecipe r{.name = "hero_leg", .width = 48, .height = 84, .worldSize = {0.16f, 0.28f}, .pivot = {0.5f, 0.5f}};
    r.shapes = {
        Capsule({24, 70}, {24, 26}, 26, LinearGradient({0, 70}, {0, 20}, kSuitLight, kSuit)).Outline(4, kOutline),
        RoundedRect({6, 4}, {42, 26}, 10, kBoot).Outline(4, kOutline),
    };
    return r;
}

SpriteRecipe Body() {
    SpriteRecipe r{.name = "hero_body", .width = 150, .height = 138, .worldSize = {0.5f, 0.46f}};
    r.shapes = {
        RoundedRect({14, 8}, {136, 130}, 44, LinearGradient({0, 130}, {0, 8}, kSuitLight, kSuitDark)).Outline(5, kOutline),
        RoundedRect({14, 52}, {136, 70}, 4, kBoot).Atop(),
        Circle({75, 61}, 13, Rgb(0xFFD54A)).Outline(3, kOutline),
        RoundedRect({30, 104}, {70, 118}, 7, WithAlpha(kWhite, 0.35f)),
    };
    return r;
}

// The helmet is a rounded box, so the ears (drawn apart, behind it, to twitch) stand on
// its top corners with their roots hidden.
SpriteRecipe Head() {
    SpriteRecipe r{.name = "hero_head", .width = 186, .height = 168, .worldSize = {0.62f, 0.56f}};
    r.shapes = {
        RoundedRect({5, 9}, {181, 150}, 54, RadialGradient({70, 114}, 165, kSuitLight, kSuitDark)).Outline(5, kOutline),
        RoundedRect({34, 40}, {152, 112}, 30, LinearGradient({0, 112}, {0, 40}, kVisor, Rgb(0x141B45))).Outline(4, kOutline),
        Circle({70, 74}, 11, kVisorGlow),
        Circle({116, 74}, 11, kVisorGlow),
        Circle({66, 78}, 4, WithAlpha(kWhite, 0.8f)),
        Circle({112, 78}, 4, WithAlpha(kWhite, 0.8f)),
        RoundedRect({48, 98}, {84, 106}, 4, WithAlpha(kWhite, 0.45f)),
        RoundedRect({30, 128}, {80, 139}, 6, WithAlpha(kWhite, 0.35f)),
    };
    return r;
}

// One ear of the helmet: the part below the helmet's edge is hidden behind it.
SpriteRecipe Ear() {
    SpriteRecipe r{.name = "hero_ear", .width = 42, .height = 66, .worldSize = {0.14f, 0.22f}};
    r.shapes = {
        Polygon({{3, 3}, {39, 3}, {24, 62}, {18, 62}}, LinearGradient({0, 62}, {0, 3}, kSuitLight, kSuit)).Outline(4, kOutline),
        Polygon({{11, 12}, {31, 12}, {21, 50}}, kEarInside),
    };
    return r;
}

// The throwing arm, from the shoulder (bottom) to the gloved hand (top).
SpriteRecipe Arm() {
    SpriteRecipe r{.name = "hero_arm", .width = 30, .height = 78, .worldSize = {0.1f, 0.26f}};
    r.shapes = {
        Capsule({15, 13}, {15, 56}, 20, LinearGradient({5, 0}, {25, 0}, kSuitLight, kSuitDark)).Outline(4, kOutline),
        Circle({15, 62}, 12, kBoot).Outline(4, kOutline),
        Circle({11, 66}, 3.5f, WithAlpha(kWhite, 0.45f)),
    };
    return r;
}

// A jet nozzle beside each foot, its mouth at the bottom where the sparks fly out.
SpriteRecipe Exhaust() {
    SpriteRecipe r{.name = "hero_exhaust", .width = 36, .height = 60, .worldSize = {0.12f, 0.2f}};
    r.shapes = {
        RoundedRect({9, 24}, {27, 57}, 6, LinearGradient({9, 0}, {27, 0}, Rgb(0xE6ECFF), Rgb(0x6E7BA8))).Outline(4, kOutline),
        RoundedRect({9, 40}, {27, 47}, 0, kSuit).Atop(),
        Polygon({{11, 26}, {25, 26}, {32, 7}, {4, 7}}, LinearGradient({4, 0}, {32, 0}, Rgb(0xB8C4E6), Rgb(0x4A4E6E))).Outline(4, kOutline),
        Ellipse({18, 7}, {13, 4}, Rgb(0x141B45)).Outline(3, kOutline),
        Ellipse({18, 7}, {8, 2}, WithAlpha(kVisorGlow, 0.9f)),
        RoundedRect({12, 28}, {15, 54}, 1.5f, WithAlpha(kWhite, 0.55f)),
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
    library.Add(Ear());
    library.Add(Arm());
    library.Add(Exhaust());
    library.Add(Smoke());
}

}  // namespace pt
