#include <cmath>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
// The planet's disc fills its box, so the box is exactly the planet the hero walks on.
constexpr int kPlanetPixels = 1024;
constexpr float kR = kPlanetPixels * 0.5f;
constexpr Vec2 kCentre{kR, kR};
// The glow reaches this far beyond the ground, as a share of the planet's radius.
constexpr float kAtmosphereReach = 0.18f;

constexpr Color kGroundLight = Rgb(0x9BF58C);
constexpr Color kGround = Rgb(0x45C97A);
constexpr Color kGroundDeep = Rgb(0x1F7F6E);
constexpr Color kCraterRim = Rgb(0xB8FA9E);
constexpr Color kCrater = Rgb(0x2FA56C);
constexpr Color kCraterFloor = Rgb(0x278E63);
constexpr Color kShade = Rgb(0x0B1440);
constexpr Color kAir = Rgb(0x7CF3FF);

// A crater seen from the side: a lit rim above a dark bowl with a flat floor, squashed
// more the nearer it is to the planet's edge.
void AddCrater(std::vector<Shape>& shapes, Vec2 at, float radius, float squash) {
    const Vec2 r(radius, radius * squash);
    shapes.push_back(Ellipse(at + Vec2(0, r.y * 0.18f), r * 1.08f, kCraterRim).Atop());
    shapes.push_back(Ellipse(at, r, kCrater).Atop());
    shapes.push_back(Ellipse(at - Vec2(0, r.y * 0.22f), r * Vec2(0.72f, 0.55f), kCraterFloor).Atop());
}

SpriteRecipe Planet() {
    SpriteRecipe r{.name = "planet_main", .width = kPlanetPixels, .height = kPlanetPixels, .worldSize = {9.2f, 9.2f}};
    auto& s = r.shapes;
    s.push_back(Circle(kCentre, kR - 1.0f,
                       RadialGradient(kCentre + Vec2(-140, 300), kR * 1.6f, {{0.0f, kGroundLight}, {0.45f, kGround}, {1.0f, kGroundDeep}})));
    // Broad patches of lighter and darker ground.
    s.push_back(Circle(kCentre + Vec2(-260, 300), 210, WithAlpha(kGroundLight, 0.35f)).Scaled({1.6f, 0.7f}).Blurred(30).Atop());
    s.push_back(Circle(kCentre + Vec2(250, 330), 170, WithAlpha(kGroundDeep, 0.25f)).Scaled({1.8f, 0.6f}).Blurred(30).Atop());
    s.push_back(Circle(kCentre + Vec2(40, 130), 260, WithAlpha(kGroundDeep, 0.18f)).Scaled({1.9f, 0.8f}).Blurred(40).Atop());
    // Pebbles and bright specks scattered over the top, at fixed spots.
    for (int i = 0; i < 48; ++i) {
        const float angle = glm::radians(35.0f + static_cast<float>((i * 37) % 48) / 48.0f * 110.0f);
        const float reach = kR * (0.6f + static_cast<float>((i * 29) % 17) / 17.0f * 0.36f);
        const Vec2 at = kCentre + reach * Vec2(std::cos(angle), std::sin(angle));
        const float size = 4.0f + static_cast<float>((i * 13) % 7);
        const Color c = i % 3 == 0 ? WithAlpha(kCraterRim, 0.7f) : WithAlpha(kCraterFloor, 0.75f);
        s.push_back(Ellipse(at, {size, size * 0.6f}, c).Atop());
    }
    // Craters across the top, where the battle happens.
    AddCrater(s, kCentre + Vec2(-300, 330), 58, 0.42f);
    AddCrater(s, kCentre + Vec2(-110, 455), 40, 0.3f);
    AddCrater(s, kCentre + Vec2(150, 430), 70, 0.34f);
    AddCrater(s, kCentre + Vec2(345, 300), 44, 0.45f);
    AddCrater(s, kCentre + Vec2(20, 330), 30, 0.5f);
    AddCrater(s, kCentre + Vec2(-420, 150), 36, 0.6f);
    AddCrater(s, kCentre + Vec2(420, 120), 52, 0.6f);
    AddCrater(s, kCentre + Vec2(-180, 200), 64, 0.55f);
    return r;
}

// Soft layers over the planet need fewer pixels than its crisp ground; they are cut to
// the planet's disc.
constexpr int kOverlayPixels = 512;
constexpr float kOR = kOverlayPixels * 0.5f;
constexpr Vec2 kOverlayCentre{kOR, kOR};

Shape OutsideTheDisc() { return Ring(kOverlayCentre, kOR - 0.5f, kOR * 1.5f, kWhite).Erase(); }

// The night side, the lit edge and a glossy highlight along the top: gone with a lost
// planet, which is left flat and dull.
SpriteRecipe Shading() {
    SpriteRecipe r{.name = "planet_mask", .width = kOverlayPixels, .height = kOverlayPixels, .worldSize = {9.2f, 9.2f}};
    r.shapes = {
        Ring(kOverlayCentre + Vec2(-55, 70), kOR * 0.98f, kOR * 2.4f, WithAlpha(kShade, 0.32f)).Blurred(55),
        Ring(kOverlayCentre, kOR - 13, kOR, WithAlpha(kAir, 0.35f)).Blurred(7),
        Arc(kOverlayCentre, kOR - 20, kOR - 14, 112, 146, WithAlpha(kWhite, 0.3f)).Blurred(1.5f),
        OutsideTheDisc(),
    };
    return r;
}

// Small puffs of cloud all round the planet, each lying flat along the ground beneath it.
SpriteRecipe Clouds() {
    SpriteRecipe r{.name = "planet_cloud_mask", .width = kOverlayPixels, .height = kOverlayPixels, .worldSize = {9.2f, 9.2f}};
    struct Cloud {
        float degrees, reach, length;
    };
    constexpr Cloud kClouds[] = {{22, 0.8f, 70},  {48, 0.9f, 90},  {70, 0.66f, 64}, {97, 0.88f, 96},  {124, 0.72f, 72},
                                 {150, 0.9f, 84}, {200, 0.8f, 80}, {250, 0.7f, 90}, {290, 0.85f, 70}, {330, 0.75f, 84}};
    constexpr Color kPuff = Rgb(0xFFFFFF, 0.3f);
    for (const Cloud& c : kClouds) {
        const float a = glm::radians(c.degrees);
        const Vec2 at = kOverlayCentre + kOR * c.reach * Vec2(std::cos(a), std::sin(a));
        const float turn = c.degrees - 90.0f;
        r.shapes.push_back(Capsule(at - Vec2(c.length * 0.5f, 0), at + Vec2(c.length * 0.5f, 0), 16, kPuff).Blurred(3).Rotated(turn, at));
        r.shapes.push_back(Circle(at + Vec2(-c.length * 0.12f, 9), 13, kPuff).Blurred(3).Rotated(turn, at));
        r.shapes.push_back(Circle(at + Vec2(c.length * 0.16f, 7), 10, kPuff).Blurred(3).Rotated(turn, at));
    }
    r.shapes.push_back(OutsideTheDisc());
    return r;
}

SpriteRecipe Atmosphere() {
    constexpr int size = 512;
    constexpr float half = size * 0.5f;
    constexpr float ground = 1.0f / (1.0f + kAtmosphereReach);  // the planet's edge, 0..1 of the radius
    SpriteRecipe r{.name = "planet_atmosphere", .width = size, .height = size,
                   .worldSize = Vec2(9.2f * (1.0f + kAtmosphereReach))};
    r.shapes.push_back(Circle({half, half}, half,
                              RadialGradient({half, half}, half,
                                             {{ground - 0.06f, WithAlpha(kAir, 0.0f)},
                                              {ground, WithAlpha(kAir, 0.55f)},
                                              {ground + 0.05f, WithAlpha(kAir, 0.22f)},
                                              {1.0f, WithAlpha(kAir, 0.0f)}})));
    return r;
}
}  // namespace

void AddPlanetSprites(SpriteLibrary& library) {
    library.Add(Planet());
    library.Add(Atmosphere());
    library.Add(Shading());
    library.Add(Clouds());
}

}  // namespace pt
