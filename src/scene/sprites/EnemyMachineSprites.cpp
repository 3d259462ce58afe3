// The enemy's two flying machines in their colour variants, the base that can dangle
// under the first one, and the generic alien the battle shows until the enemy lands.
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

constexpr int kMachineWidth = 192, kMachineHeight = 128;
constexpr Vec2 kMachineWorldSize{1.5f, 1.0f};
constexpr Color kThrust = Rgb(0x7CF3FF);
constexpr Color kLamp = Rgb(0xFFE14A);

// An entry's index is the number in enemy_machine_N and enemy_machine2_N alike, so reordering
// recolours both. The first entry also colours the dangling base.
constexpr Tones kHulls[] = {
    {Rgb(0xC8D4FF), Rgb(0x7A8AD8), Rgb(0x3A4690)}, {Rgb(0xFFA0A8), Rgb(0xE8434F), Rgb(0x8A1A2A)},
    {Rgb(0xB8F5A0), Rgb(0x4CC46A), Rgb(0x1E6E3E)}, {Rgb(0xFFD08A), Rgb(0xF08A1F), Rgb(0x8A4A0A)},
    {Rgb(0xE0C0FF), Rgb(0x9A62FF), Rgb(0x4A2A9A)}, {Rgb(0xA0FFF0), Rgb(0x2FC8C0), Rgb(0x0E6A70)},
    {Rgb(0xFFF0A0), Rgb(0xFFC21F), Rgb(0xA86A00)}, {Rgb(0x8A90B0), Rgb(0x4A4E6E), Rgb(0x1E2038)},
};

// Hangs a flame from top: the ellipse's centre lies half a length below that point, and the
// gradient fades from nearly opaque white at the top to fully clear thrust colour at the tip.
// Flame({96, 34}, 26, 34) reaches from y 34 down to 0, 13 pixels to either side of x 96.
Shape Flame(Vec2 top, float width, float length) {
    return Ellipse(top - Vec2(0, length * 0.5f), {width * 0.5f, length * 0.5f},
                   LinearGradient(top, top - Vec2(0, length), WithAlpha(kWhite, 0.95f), WithAlpha(kThrust, 0.0f)));
}

// A round saucer with an open cockpit on top for its rider and one thruster below.
SpriteRecipe Machine(int variant, const Tones& t) {
    SpriteRecipe r{.name = "enemy_machine_" + std::to_string(variant), .width = kMachineWidth, .height = kMachineHeight,
                   .worldSize = kMachineWorldSize};
    Shapes& s = r.shapes;
    s.push_back(Glow({96, 22}, 30, kThrust, 0.6f));
    s.push_back(Flame({96, 34}, 26, 34));
    // The nozzle reaches down to y 26 and so covers the top 8 pixels of the flame, which starts at
    // y 34.
    s.push_back(Inked(RoundedRect({78, 26}, {114, 48}, 8, Shade({0, 48}, {0, 26}, Rgb(0x6E7BA8), Rgb(0x2C2A44)))));
    s.push_back(Inked(Ellipse({96, 64}, {86, 30}, Shade({0, 94}, {0, 34}, t.light, t.dark))));
    // The belt is as wide as the hull's widest line, at y 64, but lies 6 pixels lower where the
    // hull is already narrower. Atop keeps the ends from showing beyond the hull.
    s.push_back(Ellipse({96, 58}, {86, 8}, WithAlpha(t.dark, 0.6f)).Atop());
    for (int i = 0; i < 5; ++i) {
        // Lamps at x 40, 68, 96, 124 and 152: five steps of 28 centred on the hull's middle.
        // Another count or spacing needs a new starting x to stay centred.
        const float x = 40.0f + 28.0f * static_cast<float>(i);
        s.push_back(Inked(Circle({x, 58}, 5, kLamp), 3));
    }
    // The cockpit opening lies across the hull's upper rim, from y 75 to 101, in tones darkened
    // towards ink so that it looks hollow.
    s.push_back(Inked(Ellipse({96, 88}, {52, 13}, Shade({0, 100}, {0, 76}, t.dark, Mix(t.dark, kInk, 0.5f)))));
    s.push_back(Ellipse({60, 76}, {20, 6}, WithAlpha(kWhite, 0.45f)).Rotated(8));
    return r;
}

// A flat, wide carrier with a thruster pod on each side and a deck for three riders.
SpriteRecipe Carrier(int variant, const Tones& t) {
    SpriteRecipe r{.name = "enemy_machine2_" + std::to_string(variant), .width = kMachineWidth, .height = kMachineHeight,
                   .worldSize = kMachineWorldSize};
    Shapes& s = r.shapes;
    // The pods are mirrored about x 96. They are finished before the hull, which then overlaps
    // their inner sides and makes them look attached.
    for (float x : {30.0f, 162.0f}) {
        s.push_back(Glow({x, 18}, 24, kThrust, 0.6f));
        s.push_back(Flame({x, 34}, 20, 30));
        // The shading runs across the pod, not down it: 14 pixels to either side of x is exactly
        // half its width of 28, so light and dark fall on its two edges.
        s.push_back(Inked(Capsule({x, 40}, {x, 70}, 28, Shade({x - 14, 0}, {x + 14, 0}, t.light, t.dark))));
        s.push_back(Inked(RoundedRect({x - 10, 28}, {x + 10, 40}, 4, Rgb(0x2C2A44)), 4));
    }
    s.push_back(Inked(Polygon({{36, 90}, {156, 90}, {176, 66}, {156, 42}, {36, 42}, {16, 66}}, Shade({0, 90}, {0, 42}, t.light, t.dark))));
    // The hull's sides slant, so at y 60 its left edge is at x 21 while this strip begins at x 16.
    // Atop limits the strip to what is already painted.
    s.push_back(RoundedRect({16, 60}, {176, 68}, 0, WithAlpha(t.dark, 0.55f)).Atop());
    // Windows 12 wide every 20 pixels, the first from x 40 to 52 and the last from 140 to 152,
    // which leaves the row centred on x 96.
    for (int i = 0; i < 6; ++i) s.push_back(Inked(RoundedRect({40.0f + 20.0f * static_cast<float>(i), 48}, {52.0f + 20.0f * static_cast<float>(i), 56}, 3, kLamp), 3));
    s.push_back(Inked(RoundedRect({34, 88}, {158, 100}, 6, Mix(t.dark, kInk, 0.4f))));
    s.push_back(Capsule({40, 82}, {110, 82}, 4, WithAlpha(kWhite, 0.45f)));
    return r;
}

// Hangs under the first machine on two struts: a lantern-like pod with its own small jet.
SpriteRecipe DanglingBase() {
    // The pivot is at 0.95 * 128 = 121.6 pixels up, close to the top of the struts at y 124, so
    // the sprite is placed by the point it hangs from.
    SpriteRecipe r{.name = "enemy_base", .width = 128, .height = 128, .worldSize = {1.0f, 1.0f}, .pivot = {0.5f, 0.95f}};
    const Tones& t = kHulls[0];
    Shapes& s = r.shapes;
    // The struts lean inwards by 0.3 of their distance from the centre line: x 44 at the top
    // becomes 50 at the bottom, and 84 becomes 78. Their lower ends are inside the pod's circle
    // and are hidden when it is drawn.
    for (float x : {44.0f, 84.0f}) s.push_back(Inked(Capsule({x, 124}, {x + (64 - x) * 0.3f, 80}, 7, kSteelDark), 4));
    s.push_back(Glow({64, 16}, 20, kThrust, 0.6f));
    s.push_back(Flame({64, 30}, 16, 24));
    s.push_back(Inked(RoundedRect({52, 26}, {76, 40}, 5, Rgb(0x2C2A44))));
    s.push_back(Inked(Circle({64, 62}, 30, Shade({0, 92}, {0, 32}, t.light, t.dark))));
    s.push_back(Inked(Circle({64, 62}, 14, RadialGradient({60, 66}, 16, Rgb(0xFFF4C0), kLamp)), 4));
    // The ring leaves a gap round the lit window, whose radius is 14, and stays within the pod's
    // radius of 30.
    s.push_back(Ring({64, 62}, 20, 23, WithAlpha(t.dark, 0.7f)).Atop());
    s.push_back(Ellipse({50, 78}, {8, 5}, WithAlpha(kWhite, 0.55f)).Rotated(30));
    return r;
}

// The alien the battle shows until the enemy of the stage arrives: a little green pilot
// in a glass-domed saucer.
SpriteRecipe StandIn() {
    SpriteRecipe r{.name = "enemy_stand_in", .width = 192, .height = 192, .worldSize = {1.6f, 1.6f}};
    constexpr Tones skin{Rgb(0xC8FF9A), Rgb(0x6AE06A), Rgb(0x2E9A4A)};
    constexpr Tones hull{Rgb(0xE6EEFF), Rgb(0x9AA8D8), Rgb(0x4A5690)};
    Shapes& s = r.shapes;
    s.push_back(Glow({96, 30}, 40, kThrust, 0.6f));
    s.push_back(Flame({96, 52}, 34, 44));
    // The pilot behind the glass: head, antennae, eyes, grin.
    for (float side : {-1.0f, 1.0f}) {
        // The antennae start inside the head's outline and are drawn before it, so the head covers
        // their roots.
        s.push_back(Inked(Capsule({96 + side * 14, 140}, {96 + side * 26, 166}, 5, skin.dark), 4));
        s.push_back(Inked(Circle({96 + side * 26, 168}, 7, Rgb(0xFF7FC8)), 4));
    }
    s.push_back(Inked(Ellipse({96, 120}, {34, 30}, RadialGradient({86, 132}, 46, skin.light, skin.dark))));
    AddEye(s, {82, 124}, 11, {0.3f, -0.2f});
    AddEye(s, {110, 124}, 11, {0.3f, -0.2f});
    s.push_back(Arc({96, 108}, 8, 12, 200, 340, kInk));
    // The dome is laid down in two passes, an ink outline and then a see-through fill. Both come
    // after the pilot, so the glass tints the face behind it.
    s.push_back(Circle({96, 112}, 54, RadialGradient({80, 136}, 70, Rgb(0xC8F8FF, 0.35f), Rgb(0x7CCBFF, 0.15f))).StrokeOnly(4, kInk));
    s.push_back(Circle({96, 112}, 54, RadialGradient({80, 136}, 70, Rgb(0xC8F8FF, 0.35f), Rgb(0x7CCBFF, 0.12f))));
    s.push_back(Arc({96, 112}, 44, 50, 110, 160, WithAlpha(kWhite, 0.7f)));
    // The saucer round the dome's foot.
    s.push_back(Inked(Ellipse({96, 72}, {90, 26}, Shade({0, 98}, {0, 46}, hull.light, hull.dark))));
    s.push_back(Ellipse({96, 66}, {90, 7}, WithAlpha(hull.dark, 0.6f)).Atop());
    // Even lamps are yellow and odd ones pink, from x 36 to 156 in steps of 24, centred on x 96.
    for (int i = 0; i < 6; ++i) s.push_back(Inked(Circle({36.0f + 24.0f * static_cast<float>(i), 66}, 5, i % 2 == 0 ? kLamp : Rgb(0xFF7FC8)), 3));
    s.push_back(Ellipse({58, 84}, {22, 6}, WithAlpha(kWhite, 0.5f)).Rotated(6));
    return r;
}
}  // namespace

void AddEnemyMachineSprites(SpriteLibrary& library) {
    int variant = 0;
    for (const Tones& t : kHulls) library.Add(Machine(variant++, t));
    // The second pass counts from 0 again so that a saucer and a carrier of the same colours share
    // a number.
    variant = 0;
    for (const Tones& t : kHulls) library.Add(Carrier(variant++, t));
    library.Add(DanglingBase());
    library.Add(StandIn());
}

}  // namespace pt
