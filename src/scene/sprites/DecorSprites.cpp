// The sky's decor: small far planets of different looks, the boss stages' black hole, a
// satellite and a shooting star drifting by, and the menus' flying car and gift box.
#include <cmath>
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

constexpr Vec2 kMiddle{64, 64};

// A far planet: its colours, a feature drawn over it, and how it is lit.
struct FarPlanet {
    Tones tones;
    enum class Look { Bands, Craters, Ring, Spots, Glow } look;
    Color feature;
};

constexpr FarPlanet kPlanets[] = {
    {{Rgb(0xFFD0A0), Rgb(0xE8904A), Rgb(0x8A3A1A)}, FarPlanet::Look::Bands, Rgb(0xFFF0D0)},
    {{Rgb(0xE0E4F0), Rgb(0xA8AECB), Rgb(0x4E5478)}, FarPlanet::Look::Craters, Rgb(0x7A809E)},
    {{Rgb(0xC8F0FF), Rgb(0x5CB8FF), Rgb(0x1B4FA8)}, FarPlanet::Look::Ring, Rgb(0xE0F8FF)},
    {{Rgb(0xFFB0D8), Rgb(0xE85AAA), Rgb(0x7A1F6E)}, FarPlanet::Look::Spots, Rgb(0xFFE0F0)},
    {{Rgb(0xFFE680), Rgb(0xFF8A1F), Rgb(0xA8200A)}, FarPlanet::Look::Glow, Rgb(0xFFF4C0)},
    {{Rgb(0xC8FFB0), Rgb(0x6AD870), Rgb(0x1E7A4A)}, FarPlanet::Look::Craters, Rgb(0x3AA860)},
    {{Rgb(0xE0C8FF), Rgb(0x9A6AF0), Rgb(0x3A2080)}, FarPlanet::Look::Ring, Rgb(0xFFD6F5)},
    {{Rgb(0xB0FFF0), Rgb(0x3AD0C0), Rgb(0x0E5A68)}, FarPlanet::Look::Bands, Rgb(0xE0FFF8)},
};

SpriteRecipe Planet(int number, const FarPlanet& p) {
    SpriteRecipe r{.name = "decor_planet_" + std::to_string(number), .width = 128, .height = 128, .worldSize = {0.9f, 0.9f}};
    const Tones& t = p.tones;
    const float radius = p.look == FarPlanet::Look::Ring ? 36.0f : 54.0f;
    Shapes& s = r.shapes;
    auto ring = [&](float from, float to) {
        return Arc(kMiddle, 46, 60, from, to, WithAlpha(p.feature, 0.85f)).Scaled({1.0f, 0.3f}).Rotated(18, kMiddle);
    };
    if (p.look == FarPlanet::Look::Glow) s.push_back(Glow(kMiddle, 64, t.base, 0.5f));
    if (p.look == FarPlanet::Look::Ring) s.push_back(ring(0, 180));
    s.push_back(Circle(kMiddle, radius, RadialGradient(kMiddle + Vec2(-radius, radius) * 0.35f, radius * 1.8f, {{0.0f, t.light}, {0.45f, t.base}, {1.0f, t.dark}}))
                    .Outline(4, WithAlpha(kInk, 0.7f)));
    switch (p.look) {
        case FarPlanet::Look::Bands:
            for (float y : {-26.0f, -6.0f, 16.0f, 34.0f})
                s.push_back(Ellipse(kMiddle + Vec2(0, y), {60, 5 + std::abs(y) * 0.08f}, WithAlpha(p.feature, 0.35f)).Rotated(-12, kMiddle).Atop());
            break;
        case FarPlanet::Look::Craters:
            for (Vec2 c : {Vec2(-18, 16), Vec2(20, 26), Vec2(12, -20), Vec2(-26, -18), Vec2(32, -2)}) {
                const float size = 5.0f + std::abs(c.x) * 0.25f;
                s.push_back(Circle(kMiddle + c, size, WithAlpha(p.feature, 0.7f)).Atop());
                s.push_back(Arc(kMiddle + c, size - 2, size + 1, 200, 340, WithAlpha(t.light, 0.6f)).Atop());
            }
            break;
        case FarPlanet::Look::Spots:
            for (Vec2 c : {Vec2(-20, 10), Vec2(16, 24), Vec2(22, -16), Vec2(-8, -30)}) s.push_back(Ellipse(kMiddle + c, {10, 7}, WithAlpha(p.feature, 0.45f)).Atop());
            break;
        case FarPlanet::Look::Glow:
            for (Vec2 c : {Vec2(-16, 18), Vec2(20, -10), Vec2(-4, -26)}) s.push_back(Circle(kMiddle + c, 9, WithAlpha(p.feature, 0.5f)).Blurred(4).Atop());
            break;
        case FarPlanet::Look::Ring:
            break;
    }
    s.push_back(Ring(kMiddle + Vec2(-radius, radius) * 0.3f, radius * 1.1f, radius * 2.6f, WithAlpha(Rgb(0x0B1440), 0.45f)).Blurred(radius * 0.4f).Atop());
    if (p.look == FarPlanet::Look::Ring) s.push_back(ring(180, 360));
    s.push_back(Ellipse(kMiddle + Vec2(-radius, radius) * 0.45f, {radius * 0.2f, radius * 0.1f}, WithAlpha(kWhite, 0.6f)).Rotated(40));
    return r;
}

SpriteRecipe BlackHole() {
    constexpr Vec2 c{128, 128};
    SpriteRecipe r{.name = "fx_black_hole", .width = 256, .height = 256, .worldSize = {3.0f, 3.0f}};
    const Paint disc = RadialGradient(c, 126, {{0.3f, Rgb(0xFFF4C0)}, {0.45f, Rgb(0xFF8AE8)}, {0.7f, Rgb(0x7A3FD6, 0.6f)}, {1.0f, Rgb(0x2A1F7A, 0.0f)}});
    r.shapes = {
        Circle(c, 126, RadialGradient(c, 126, {{0.2f, Rgb(0x7A3FD6, 0.6f)}, {1.0f, Rgb(0x2A1F7A, 0.0f)}})),
        Ring(c, 34, 126, disc).Scaled({1.0f, 0.35f}).Rotated(-18, c),
        Circle(c, 40, RadialGradient(c, 40, {{0.0f, Rgb(0x000000)}, {0.8f, Rgb(0x05030C)}, {1.0f, Rgb(0x3A1F6E)}})),
        Ring(c, 38, 44, Rgb(0xFFF4C0)).Blurred(3),
        Arc(c, 34, 126, 180, 360, disc).Scaled({1.0f, 0.35f}).Rotated(-18, c),
    };
    return r;
}

SpriteRecipe Satellite() {
    SpriteRecipe r{.name = "fx_satellite", .width = 128, .height = 96, .worldSize = {0.8f, 0.6f}};
    Shapes& s = r.shapes;
    for (float x0 : {6.0f, 86.0f}) {
        s.push_back(Inked(RoundedRect({x0, 34}, {x0 + 36, 62}, 3, Shade({0, 62}, {0, 34}, Rgb(0x7CCBFF), Rgb(0x1B55B5))), 4));
        for (float x = x0 + 12; x < x0 + 36; x += 12) s.push_back(Capsule({x, 36}, {x, 60}, 2, WithAlpha(kInk, 0.6f)).Atop());
    }
    s.push_back(Inked(Capsule({40, 48}, {88, 48}, 6, kSteelDark), 3));
    s.push_back(Inked(RoundedRect({48, 30}, {80, 66}, 6, GoldPaint({48, 66}, {80, 30}))));
    s.push_back(Inked(Arc({64, 78}, 10, 16, 200, 340, kSteel), 3));
    s.push_back(Inked(Capsule({64, 66}, {64, 76}, 4, kSteelDark), 3));
    s.push_back(Inked(Circle({64, 86}, 4, kRed), 2));
    return r;
}

SpriteRecipe ShootingStar() {
    SpriteRecipe r{.name = "fx_shooting_star", .width = 128, .height = 32, .worldSize = {1.2f, 0.3f}, .pivot = {0.9f, 0.5f}};
    r.shapes = {
        Polygon({{114, 22}, {4, 16}, {114, 10}}, LinearGradient({114, 16}, {4, 16}, WithAlpha(Rgb(0xCFE4FF), 0.9f), WithAlpha(Rgb(0x7CF3FF), 0.0f))),
        Glow({114, 16}, 14, Rgb(0xCFE4FF), 0.8f),
        Star({114, 16}, 12, 3, 4, kWhite),
    };
    return r;
}

// A round little flying car with a bubble top, two fins and a jet.
SpriteRecipe FlyingCar() {
    SpriteRecipe r{.name = "zeplo_car", .width = 192, .height = 128, .worldSize = {1.5f, 1.0f}};
    Shapes& s = r.shapes;
    s.push_back(Glow({24, 50}, 26, Rgb(0x7CF3FF), 0.6f));
    s.push_back(Inked(Circle({96, 78}, 38, RadialGradient({84, 96}, 50, Rgb(0xE0FCFF, 0.55f), Rgb(0x7CCBFF, 0.35f)))));
    s.push_back(Arc({96, 78}, 28, 33, 100, 160, WithAlpha(kWhite, 0.7f)));
    s.push_back(Inked(Polygon({{28, 64}, {16, 94}, {46, 70}}, Rgb(0xFFD54A))));
    s.push_back(Inked(RoundedRect({20, 28}, {172, 72}, 22, Shade({0, 72}, {0, 28}, Rgb(0xFF9AB0), Rgb(0xE83A7A)))));
    s.push_back(RoundedRect({20, 44}, {172, 50}, 0, WithAlpha(kWhite, 0.7f)).Atop());
    for (float x : {54.0f, 138.0f}) {
        s.push_back(Inked(Circle({x, 26}, 14, Rgb(0x3A3D5A))));
        s.push_back(Circle({x, 26}, 6, kSteel));
    }
    s.push_back(Inked(Circle({166, 58}, 7, Rgb(0xFFF4C0)), 3));
    s.push_back(Inked(RoundedRect({8, 40}, {24, 58}, 4, kSteelDark), 4));
    s.push_back(Capsule({40, 64}, {110, 64}, 4, WithAlpha(kWhite, 0.5f)));
    return r;
}

SpriteRecipe GiftBox() {
    SpriteRecipe r{.name = "gift_box", .width = 128, .height = 128, .worldSize = {0.8f, 0.8f}};
    constexpr Color ribbon = Rgb(0xFFD54A);
    r.shapes = {
        Inked(RoundedRect({18, 8}, {110, 78}, 8, Shade({0, 78}, {0, 8}, Rgb(0x9AE8FF), Rgb(0x2F86F5)))),
        Inked(RoundedRect({10, 74}, {118, 98}, 8, Shade({0, 98}, {0, 74}, Rgb(0xB8F0FF), Rgb(0x4FA8FF)))),
        RoundedRect({54, 8}, {74, 98}, 0, ribbon).Atop(),
        Inked(Ellipse({46, 108}, {20, 12}, ribbon).Rotated(25)),
        Inked(Ellipse({82, 108}, {20, 12}, ribbon).Rotated(-25)),
        Inked(Circle({64, 102}, 9, Rgb(0xFFB61F)), 4),
        RoundedRect({18, 90}, {110, 96}, 3, WithAlpha(kWhite, 0.4f)),
    };
    return r;
}
}  // namespace

void AddDecorSprites(SpriteLibrary& library) {
    int number = 0;
    for (const FarPlanet& p : kPlanets) library.Add(Planet(number++, p));
    library.Add(BlackHole());
    library.Add(Satellite());
    library.Add(ShootingStar());
    library.Add(FlyingCar());
    library.Add(GiftBox());
}

}  // namespace pt
