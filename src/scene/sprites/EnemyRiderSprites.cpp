// The little aliens who ride the machines, in their colour variants: the red blob, the
// yellow critter and the three-eyed purple squid. Each comes as the first machine's lone
// rider and as one of the second machine's crew (who wear something to tell them apart).
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// Builds the three kinds of small alien and adds them to the library, once for each seat and
// palette entry. The seat does two jobs: Rider puts it into the sprite's name, and the drawing
// functions use it to pick a pose, eyes or an accessory. Palettes and numbering are the same for
// both seats, so enemy_red_3 and enemy_red2_3 share their colours. Parts are listed from back to
// front in canvas pixels, y upwards, and the body has to come after whatever grows out from behind
// it.
constexpr int kRiderPixels = 128;
constexpr Vec2 kRiderWorldSize{0.8f, 0.8f};

enum class Seat { Rider, Crew };

// Position is the variant number, for both seats. Moving an entry changes which colours an
// existing sprite name shows; the tables may differ in length, as the loops simply run to the end
// of each.
constexpr Tones kReds[] = {
    {Rgb(0xFF9A9A), Rgb(0xF5424F), Rgb(0xA81C30)}, {Rgb(0xFFB0A0), Rgb(0xFF5A3A), Rgb(0xB02A10)},
    {Rgb(0xFF9AC0), Rgb(0xE83A7A), Rgb(0x9A1A4A)}, {Rgb(0xFFB8A0), Rgb(0xF0704A), Rgb(0xA83A1A)},
    {Rgb(0xF08A9A), Rgb(0xC8203A), Rgb(0x70101E)}, {Rgb(0xFFC0C8), Rgb(0xFF6F8A), Rgb(0xC03050)},
    {Rgb(0xE89090), Rgb(0xB83A3A), Rgb(0x6A1A1A)}, {Rgb(0xFFA0D8), Rgb(0xF04AB0), Rgb(0x9A1A70)},
};
constexpr Tones kYellows[] = {
    {Rgb(0xFFF6A0), Rgb(0xFFE14A), Rgb(0xC8A010)}, {Rgb(0xFFE890), Rgb(0xFFC21F), Rgb(0xB87A00)},
    {Rgb(0xFFD890), Rgb(0xF5A623), Rgb(0xA86A0A)}, {Rgb(0xF0F0A0), Rgb(0xD8D040), Rgb(0x8A8A10)},
    {Rgb(0xFFF0C0), Rgb(0xFFD87A), Rgb(0xC89A3A)}, {Rgb(0xFFE0A0), Rgb(0xF0B84A), Rgb(0xA8701A)},
    {Rgb(0xF8FFB0), Rgb(0xE0F060), Rgb(0x90A020)},
};
constexpr Tones kPurples[] = {
    {Rgb(0xE0C0FF), Rgb(0x9A62FF), Rgb(0x4A2A9A)}, {Rgb(0xF0C0F0), Rgb(0xC860D8), Rgb(0x702A80)},
    {Rgb(0xC8C0FF), Rgb(0x6A5AF0), Rgb(0x2A2090)}, {Rgb(0xF8C8E0), Rgb(0xD870A8), Rgb(0x803060)},
};

// The crew's mark goes between kind and number: kind "purple" with variant 1 is "enemy_purple_1"
// as a rider and "enemy_purple2_1" as crew. The returned recipe has no shapes yet.
SpriteRecipe Rider(const char* kind, Seat seat, int variant) {
    return {.name = std::string("enemy_") + kind + (seat == Seat::Crew ? "2_" : "_") + std::to_string(variant),
            .width = kRiderPixels, .height = kRiderPixels, .worldSize = kRiderWorldSize};
}

SpriteRecipe RedBlob(Seat seat, int variant, const Tones& t) {
    SpriteRecipe r = Rider("red", seat, variant);
    Shapes& s = r.shapes;
    // Multiplying the offsets by side mirrors the horn about x 64, giving tips at x 34 and 94. The
    // body follows and covers the inner parts of their bases.
    for (float side : {-1.0f, 1.0f}) s.push_back(Inked(Polygon({{64 + side * 16, 96}, {64 + side * 30, 122}, {64 + side * 34, 90}}, t.dark)));
    // The base tone is reached at 0.45 * 80 = 36 pixels from the light at (50, 84) and the dark
    // one at 80. The body parts share this paint, so the shading passes over their joins.
    const Paint body = RadialGradient({50, 84}, 80, {{0.0f, t.light}, {0.45f, t.base}, {1.0f, t.dark}});
    AddMerged(s, {Circle({64, 70}, 38, body), Ellipse({64, 40}, {50, 24}, body), Circle({22, 30}, 10, body), Circle({106, 30}, 10, body),
                  Capsule({20, 62}, {8, 46}, 14, body), Capsule({108, 62}, {120, 46}, 14, body)});
    // The face depends on the seat: one eye of radius 20 for the lone rider, two of radius 13 and
    // a headband for the crew.
    if (seat == Seat::Rider) {
        AddEye(s, {64, 76}, 20, {0.4f, -0.3f});
        // The brow starts at radius 20, the eye's own size, and so sits directly on its upper
        // edge. The two must change together.
        s.push_back(Arc({64, 76}, 20, 25, 30, 150, t.dark));  // a frowning brow
    } else {
        AddEye(s, {50, 76}, 13, {0.4f, -0.3f});
        AddEye(s, {78, 76}, 13, {0.4f, -0.3f});
        s.push_back(Inked(RoundedRect({34, 92}, {94, 100}, 4, Rgb(0x2C2A44)), 3));  // a headband
        // The loose end of the headband begins at x 92, just inside the band's right end at 94, so
        // no gap shows between them.
        s.push_back(Inked(Polygon({{92, 96}, {108, 106}, {106, 90}}, Rgb(0x2C2A44)), 3));
    }
    s.push_back(Inked(Arc({64, 50}, 8, 11, 200, 340, kInk), 2));
    // The fangs point downwards from y 44 to 38 and are drawn over the mouth line, so they must
    // come after it.
    s.push_back(Polygon({{56, 44}, {60, 44}, {58, 38}}, kWhite));
    s.push_back(Polygon({{68, 44}, {72, 44}, {70, 38}}, kWhite));
    s.push_back(Ellipse({46, 96}, {9, 5}, WithAlpha(kWhite, 0.5f)).Rotated(30));
    return r;
}

SpriteRecipe YellowCritter(Seat seat, int variant, const Tones& t) {
    SpriteRecipe r = Rider("yellow", seat, variant);
    Shapes& s = r.shapes;
    const Paint body = RadialGradient({50, 80}, 80, {{0.0f, t.light}, {0.5f, t.base}, {1.0f, t.dark}});
    // Ears, then the arms (the crew waves one), then the round body over their roots.
    for (float side : {-1.0f, 1.0f})
        s.push_back(Inked(Polygon({{64 + side * 14, 84}, {64 + side * 44, 124}, {64 + side * 38, 70}}, t.base)));
    // The pink inner ears go on before the body as well, so the body trims them along with the
    // ears.
    for (float side : {-1.0f, 1.0f}) s.push_back(Polygon({{64 + side * 28, 84}, {64 + side * 40, 112}, {64 + side * 36, 80}}, Rgb(0xFF9AB0)));
    // The left arm is the same for both seats. The right one either mirrors it, ending at y 30, or
    // is raised to y 80 for the crew.
    s.push_back(Inked(Capsule({30, 44}, {10, 30}, 14, t.dark)));
    if (seat == Seat::Crew)
        s.push_back(Inked(Capsule({98, 50}, {118, 80}, 14, t.dark)));
    else
        s.push_back(Inked(Capsule({98, 44}, {118, 30}, 14, t.dark)));
    // The circle of radius 42 hides the arm and ear roots, but only just: the ears' outer base
    // corner is about 41 pixels from its centre. A smaller body would bare them.
    s.push_back(Inked(Circle({64, 54}, 42, body)));
    s.push_back(Ellipse({64, 30}, {26, 14}, WithAlpha(kWhite, 0.45f)).Atop());
    AddEye(s, {48, 62}, 12, {0.2f, -0.3f});
    AddEye(s, {80, 62}, 12, {0.2f, -0.3f});
    for (float x : {34.0f, 94.0f}) s.push_back(Ellipse({x, 46}, {7, 4}, WithAlpha(Rgb(0xFF6F8A), 0.6f)));
    s.push_back(Inked(Arc({64, 46}, 6, 9, 200, 340, kInk), 2));
    // The flower is centred at y 100, 4 pixels above the top of the body at 96, so it overlaps the
    // head's edge instead of floating.
    if (seat == Seat::Crew) s.push_back(Inked(Star({64, 100}, 12, 5, 5, Rgb(0xFF7FC8)), 3));  // a flower in its hair
    s.push_back(Ellipse({44, 84}, {9, 5}, WithAlpha(kWhite, 0.55f)).Rotated(30));
    return r;
}

SpriteRecipe PurpleSquid(Seat seat, int variant, const Tones& t) {
    SpriteRecipe r = Rider("purple", seat, variant);
    Shapes& s = r.shapes;
    const Paint body = RadialGradient({50, 96}, 80, {{0.0f, t.light}, {0.5f, t.base}, {1.0f, t.dark}});
    // The parts are gathered in a list of their own because the tentacles are computed, and they
    // go to AddMerged together so that head and tentacles become one body.
    Shapes parts{Ellipse({64, 72}, {40, 40}, body)};
    for (int i = 0; i < 5; ++i) {
        const float x = 32.0f + 16.0f * static_cast<float>(i);
        // Tentacles lean away from the middle in proportion to their distance from it. The first
        // starts at x 32, leans by -11.2 and ends at 20.8; the middle one at x 64 hangs straight.
        const float lean = (x - 64.0f) * 0.35f;
        parts.push_back(Capsule({x, 44}, {x + lean, 14}, 12, body));
        // The curled tips turn right for even tentacles and left for odd ones, so the first tip is
        // at 25.8 and the second at 37.4.
        parts.push_back(Circle({x + lean + (i % 2 == 0 ? 5.0f : -5.0f), 12}, 6, body));
    }
    AddMerged(s, parts);
    // The lid arc is added after its eye and begins at radius 9, inside the eye's 10, so it lies
    // over the eye's upper edge.
    for (Vec2 at : {Vec2(42, 76), Vec2(64, 84), Vec2(86, 76)}) {
        AddEye(s, at, 10, {0.0f, -0.4f});
        s.push_back(Arc(at, 9, 13, 20, 160, t.dark));  // the sleepy lid line over each eye
    }
    s.push_back(Inked(Capsule({56, 56}, {72, 56}, 4, kInk), 2));
    // The spot at (36, 100) has its centre 39.6 pixels from the middle of a head of radius 40, so
    // part of it would stick out; Atop trims it to the head.
    for (Vec2 spot : {Vec2(36, 100), Vec2(94, 96), Vec2(80, 106)}) s.push_back(Circle(spot, 4, WithAlpha(t.light, 0.7f)).Atop());
    // The crown's base at y 106 is below the top of the head at 112, which seats it on the head,
    // and its middle point at 126 still fits the 128 pixel canvas.
    if (seat == Seat::Crew)  // a little crown
        s.push_back(Inked(Polygon({{48, 106}, {48, 122}, {56, 114}, {64, 126}, {72, 114}, {80, 122}, {80, 106}}, GoldPaint({0, 126}, {0, 106})), 4));
    s.push_back(Ellipse({46, 98}, {10, 5}, WithAlpha(kWhite, 0.5f)).Rotated(30));
    return r;
}
}  // namespace

void AddEnemyRiderSprites(SpriteLibrary& library) {
    for (Seat seat : {Seat::Rider, Seat::Crew}) {
        // The counter is declared inside the seat loop and reset between the tables, so each kind
        // and seat is numbered from 0.
        int variant = 0;
        for (const Tones& t : kReds) library.Add(RedBlob(seat, variant++, t));
        variant = 0;
        for (const Tones& t : kYellows) library.Add(YellowCritter(seat, variant++, t));
        variant = 0;
        for (const Tones& t : kPurples) library.Add(PurpleSquid(seat, variant++, t));
    }
}

}  // namespace pt
