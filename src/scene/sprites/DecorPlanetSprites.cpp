// The battle's far decor: planets of four sets drawn as two layers (the body, then a
// ring, rim, clouds or craters over it), the moon and the small planet on their own, and
// the boss stages' black hole with its glow.
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

constexpr Color kNight = Rgb(0x0B1440);
// Degrees the surface patches turn from one planet of a set to the next.
constexpr float kPatchTurn = 137.0f;

enum class Layer { Ring, Rim, Clouds, Craters };

struct PlanetLook {
    Tones body;
    Layer layer;
    Color feature;
};

// A set of looks drawn at one size; far sets have fainter outlines so they sit back.
struct PlanetSet {
    const char* prefix;
    int pixels;
    float outlineAlpha;
    std::span<const PlanetLook> looks;
};

// Near planets: the brightest, in the corners and the middle distance.
constexpr PlanetLook kForeground[] = {
    {{Rgb(0xFFD6A8), Rgb(0xFF8A4A), Rgb(0xA8321F)}, Layer::Ring, Rgb(0xFFF0C8)},
    {{Rgb(0xB8FFF0), Rgb(0x2FCFB8), Rgb(0x0E5A6E)}, Layer::Clouds, Rgb(0xE8FFFA)},
    {{Rgb(0xE6CCFF), Rgb(0x9A6AF0), Rgb(0x3A2080)}, Layer::Craters, Rgb(0x5A3AB0)},
    {{Rgb(0xFFC8E8), Rgb(0xF05AA8), Rgb(0x7A1F6E)}, Layer::Rim, Rgb(0xFFE680)},
};
constexpr PlanetLook kMiddle[] = {
    {{Rgb(0xC8ECFF), Rgb(0x5CA8FF), Rgb(0x1B3FA8)}, Layer::Ring, Rgb(0xD6F5FF)},
    {{Rgb(0xE8FFB0), Rgb(0x8AD84A), Rgb(0x2E7A2A)}, Layer::Craters, Rgb(0x4E9E38)},
    {{Rgb(0xFFD0F0), Rgb(0xD85AC8), Rgb(0x6A1A7A)}, Layer::Clouds, Rgb(0xFFF0FA)},
    {{Rgb(0xFFF0A0), Rgb(0xFFB02F), Rgb(0xA8500A)}, Layer::Rim, Rgb(0xFF6A8A)},
    {{Rgb(0xE0E4F0), Rgb(0xA0A8C8), Rgb(0x4A5078)}, Layer::Craters, Rgb(0x6A7098)},
};
// Far planets: darker and less saturated, so they stay behind the sky's play.
constexpr PlanetLook kFar[] = {
    {{Rgb(0x9AA8E0), Rgb(0x5060A8), Rgb(0x202A60)}, Layer::Craters, Rgb(0x303C80)},
    {{Rgb(0xE8B0C0), Rgb(0xB0607A), Rgb(0x50203A)}, Layer::Ring, Rgb(0xF0D0DA)},
    {{Rgb(0xA0E0D8), Rgb(0x4A9A98), Rgb(0x1A4650)}, Layer::Clouds, Rgb(0xD0F4F0)},
    {{Rgb(0xC8A0E0), Rgb(0x7A50A0), Rgb(0x301A50)}, Layer::Rim, Rgb(0xFFB0F0)},
};
// Dark bodies lit from behind: a bright rim of air round a night side.
constexpr PlanetLook kRimmed[] = {
    {{Rgb(0x3A4A9A), Rgb(0x1A2060), Rgb(0x0A0C2A)}, Layer::Rim, Rgb(0x7CF3FF)},
    {{Rgb(0x6A3A8A), Rgb(0x38185A), Rgb(0x14082A)}, Layer::Rim, Rgb(0xFF8AE8)},
    {{Rgb(0x2A6A5A), Rgb(0x123E3A), Rgb(0x061A1C)}, Layer::Rim, Rgb(0x9BF58C)},
    {{Rgb(0x7A3A3A), Rgb(0x4A1A20), Rgb(0x200A10)}, Layer::Rim, Rgb(0xFFB44A)},
};

constexpr PlanetSet kSets[] = {
    {"decor_planet_fg", 192, 0.8f, kForeground},
    {"decor_planet_bg0", 160, 0.7f, kMiddle},
    {"decor_planet_bg3", 128, 0.5f, kFar},
    {"decor_planet_rim", 128, 0.6f, kRimmed},
};

// Where a planet sits in its box: a ringed body is smaller, so its ring fits.
struct Disc {
    Vec2 centre;
    float radius;
};

Disc DiscOf(const PlanetLook& look, int pixels) {
    const float half = static_cast<float>(pixels) * 0.5f;
    return {{half, half}, half * (look.layer == Layer::Ring ? 0.56f : 0.84f)};
}

// The ring's back half (behind the body) or front half, tilted across the box.
Shape RingHalf(const Disc& d, const PlanetLook& look, bool front) {
    const float from = front ? 180.0f : 0.0f;
    return Arc(d.centre, d.radius * 1.2f, d.radius * 1.72f, from, from + 180.0f,
               RadialGradient(d.centre, d.radius * 1.72f, {{0.7f, WithAlpha(look.feature, 0.95f)}, {1.0f, WithAlpha(look.body.base, 0.9f)}}))
            .Outline(3, WithAlpha(kInk, 0.6f))
            .Scaled({1.0f, 0.36f})
            .Rotated(-16, d.centre);
}

// The body: lit from the upper left, with broad patches of its own tones (turned round it
// by `variant`, so no two planets of a set wear the same face) and a night side.
Shapes Body(const PlanetLook& look, const Disc& d, float outlineAlpha, int variant) {
    const Tones& t = look.body;
    const float r = d.radius;
    const Vec2 light = d.centre + Vec2(-r, r) * 0.35f;
    Shapes s;
    if (look.layer == Layer::Ring) s.push_back(RingHalf(d, look, false));
    s.push_back(Circle(d.centre, r, RadialGradient(light, r * 1.8f, {{0.0f, t.light}, {0.45f, t.base}, {1.0f, t.dark}}))
                        .Outline(r * 0.07f, WithAlpha(kInk, outlineAlpha)));
    const float turn = static_cast<float>(variant) * kPatchTurn;
    s.push_back(Turn(Ellipse(d.centre + Vec2(r * 0.25f, r * 0.3f), {r * 0.55f, r * 0.22f}, WithAlpha(t.dark, 0.25f)).Rotated(-14), turn, d.centre).Atop());
    s.push_back(Turn(Ellipse(d.centre + Vec2(-r * 0.3f, -r * 0.25f), {r * 0.45f, r * 0.18f}, WithAlpha(t.light, 0.3f)).Rotated(-14), turn, d.centre).Atop());
    s.push_back(Ring(light, r * 1.15f, r * 2.6f, WithAlpha(kNight, 0.45f)).Blurred(r * 0.35f).Atop());
    s.push_back(Ellipse(d.centre + Vec2(-r, r) * 0.45f, {r * 0.2f, r * 0.1f}, WithAlpha(kWhite, 0.6f)).Rotated(40));
    return s;
}

// Clouds and craters lie on the body: on a layer of their own they are cut to its disc.
Shapes OnBody(Shapes features, const Disc& d, bool ownLayer) {
    if (ownLayer) {
        features.push_back(Ring(d.centre, d.radius, d.radius * 2.0f, kWhite).Erase());
    } else {
        for (Shape& f : features) f = f.Atop();
    }
    return features;
}

Shapes Clouds(const PlanetLook& look, const Disc& d, bool ownLayer) {
    const float r = d.radius;
    Shapes s;
    // Bands of cloud, brighter towards the light and thinning into the night side.
    const Paint cloud = LinearGradient(d.centre + Vec2(-r, r) * 0.7f, d.centre + Vec2(r, -r) * 0.7f, WithAlpha(look.feature, 0.85f),
                                       WithAlpha(look.feature, 0.25f));
    for (const auto& [at, length, thickness] : {std::tuple{Vec2(-0.2f, 0.55f), 0.7f, 0.16f}, std::tuple{Vec2(0.25f, 0.2f), 0.9f, 0.2f},
                                                std::tuple{Vec2(-0.35f, -0.15f), 0.8f, 0.14f}, std::tuple{Vec2(0.2f, -0.55f), 0.7f, 0.17f}}) {
        const Vec2 c = d.centre + at * r;
        s.push_back(Capsule(c - Vec2(length * r * 0.5f, 0), c + Vec2(length * r * 0.5f, 0), thickness * r, cloud).Rotated(-14, d.centre));
        s.push_back(Circle(c + Vec2(length * r * 0.2f, thickness * r * 0.4f), thickness * r * 0.75f, cloud).Rotated(-14, d.centre));
    }
    return OnBody(std::move(s), d, ownLayer);
}

Shapes Craters(const PlanetLook& look, const Disc& d, bool ownLayer) {
    const float r = d.radius;
    Shapes s;
    for (const auto& [at, size] : {std::pair{Vec2(-0.35f, 0.35f), 0.2f}, std::pair{Vec2(0.35f, 0.45f), 0.14f}, std::pair{Vec2(0.2f, -0.3f), 0.24f},
                                   std::pair{Vec2(-0.45f, -0.35f), 0.13f}, std::pair{Vec2(0.62f, 0.0f), 0.12f}, std::pair{Vec2(-0.05f, 0.05f), 0.1f}}) {
        const Vec2 c = d.centre + at * r;
        const float cr = size * r;
        s.push_back(Circle(c, cr, WithAlpha(look.feature, 0.75f)).Outline(r * 0.025f, WithAlpha(look.body.dark, 0.6f)));
        // The bowl's far wall catches the light from the upper left.
        s.push_back(Arc(c, cr * 0.62f, cr, 230, 350, WithAlpha(look.body.light, 0.7f)));
    }
    return OnBody(std::move(s), d, ownLayer);
}

// A glowing edge of air, brightest on the lit side, with a faint halo outside.
Shapes Rim(const PlanetLook& look, const Disc& d) {
    const float r = d.radius;
    return {
        Ring(d.centre, r, r * 1.18f, RadialGradient(d.centre, r * 1.18f, {{0.84f, WithAlpha(look.feature, 0.6f)}, {1.0f, WithAlpha(look.feature, 0.0f)}})),
        Ring(d.centre, r * 0.9f, r * 1.02f, WithAlpha(look.feature, 0.35f)).Blurred(r * 0.05f),
        Arc(d.centre, r * 0.82f, r * 1.03f, 60, 250, WithAlpha(look.feature, 0.9f)).Blurred(r * 0.06f),
        Arc(d.centre, r * 0.93f, r * 0.99f, 95, 175, WithAlpha(kWhite, 0.8f)).Blurred(1.5f),
    };
}

Shapes Features(const PlanetLook& look, const Disc& d, bool ownLayer) {
    switch (look.layer) {
        case Layer::Ring:
            return {RingHalf(d, look, true)};
        case Layer::Rim:
            return Rim(look, d);
        case Layer::Clouds:
            return Clouds(look, d, ownLayer);
        case Layer::Craters:
            return Craters(look, d, ownLayer);
    }
    return {};
}

SpriteRecipe Square(std::string name, int pixels, Shapes shapes) {
    return {.name = std::move(name), .width = pixels, .height = pixels, .shapes = std::move(shapes)};
}

void AddSet(SpriteLibrary& library, const PlanetSet& set) {
    for (int n = 0; n < static_cast<int>(set.looks.size()); ++n) {
        const PlanetLook& look = set.looks[static_cast<std::size_t>(n)];
        const std::string base = std::string(set.prefix) + "_" + std::to_string(n);
        const Disc d = DiscOf(look, set.pixels);
        library.Add(Square(base + "_base0", set.pixels, Body(look, d, set.outlineAlpha, n)));
        library.Add(Square(base + "_base1", set.pixels, Features(look, d, true)));
    }
}

// A one-piece planet: its body with its features drawn straight on.
SpriteRecipe WholePlanet(const char* name, int pixels, const PlanetLook& look, int variant) {
    const Disc d = DiscOf(look, pixels);
    Shapes s = Body(look, d, 0.8f, variant);
    for (Shape& f : Features(look, d, false)) s.push_back(std::move(f));
    return Square(name, pixels, std::move(s));
}

constexpr PlanetLook kMoon{{Rgb(0xF4F0FF), Rgb(0xC0B8E0), Rgb(0x5A5080)}, Layer::Craters, Rgb(0x9088B8)};
constexpr PlanetLook kSmall{{Rgb(0xFFE0B0), Rgb(0xFF7A5A), Rgb(0x8A2A3A)}, Layer::Ring, Rgb(0xFFF4C0)};

SpriteRecipe BlackHole() {
    constexpr int size = 256;
    constexpr Vec2 c{128, 128};
    const Paint disc = RadialGradient(c, 124, {{0.3f, Rgb(0xFFF4C0)}, {0.45f, Rgb(0xFF8AE8)}, {0.7f, Rgb(0x7A3FD6, 0.7f)}, {1.0f, Rgb(0x2A1F7A, 0.0f)}});
    return Square("decor_black_hole", size,
                  {
                          Circle(c, 90, RadialGradient(c, 90, {{0.3f, Rgb(0x7A3FD6, 0.5f)}, {1.0f, Rgb(0x2A1F7A, 0.0f)}})),
                          Ring(c, 34, 124, disc).Scaled({1.0f, 0.34f}).Rotated(-18, c),
                          Circle(c, 40, RadialGradient(c, 40, {{0.0f, Rgb(0x000000)}, {0.8f, Rgb(0x05030C)}, {1.0f, Rgb(0x3A1F6E)}})),
                          Ring(c, 38, 44, Rgb(0xFFF4C0)).Blurred(3),
                          Arc(c, 34, 124, 180, 360, disc).Scaled({1.0f, 0.34f}).Rotated(-18, c),
                  });
}

// The soft light the black hole sits in: drawn larger, behind it, and smooth enough to
// be drawn from few pixels.
SpriteRecipe BlackHoleGlow() {
    constexpr Vec2 c{64, 64};
    return Square("decor_black_hole_glow", 128,
                  {
                          Circle(c, 63, RadialGradient(c, 63, {{0.0f, Rgb(0xFF8AE8, 0.55f)}, {0.35f, Rgb(0x9A4BFF, 0.4f)}, {1.0f, Rgb(0x2A1F7A, 0.0f)}})),
                          Ring(c, 30, 40, WithAlpha(Rgb(0xFFD6F5), 0.18f)).Blurred(6),
                  });
}
}  // namespace

void AddDecorPlanetSprites(SpriteLibrary& library) {
    for (const PlanetSet& set : kSets) AddSet(library, set);
    library.Add(WholePlanet("decor_planet_fg_moon", 192, kMoon, 1));
    library.Add(WholePlanet("decor_planet_small", 96, kSmall, 2));
    library.Add(BlackHole());
    library.Add(BlackHoleGlow());
}

}  // namespace pt
