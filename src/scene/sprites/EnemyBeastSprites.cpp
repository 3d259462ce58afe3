// The enemies that come without a machine, in their colour variants: the long-eared
// rabbit alien and the cat alien, seen from the front and from its side (facing left).
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// Builds the rabbit and cat sprites and adds one per coat to the library. The coat tables drive
// everything: an entry's position becomes the number at the end of the sprite's name, and its
// colours go to a drawing function whose geometry is the same for all variants. Beast supplies the
// shared name pattern and size, Fur turns a coat into one gradient, and the drawing functions
// stack shapes from back to front in canvas pixels, y upwards. Both cat views read the same table,
// so front and side sprites with the same number match in colour.
constexpr int kBeastPixels = 192;
constexpr Vec2 kBeastWorldSize{1.7f, 1.7f};
constexpr Color kPink = Rgb(0xFF9AB0);

// A fur colour and the colour of its belly and inner ears.
struct Coat {
    Tones fur;
    Color patch;
};

// The order is part of the sprite names: the first entry becomes enemy_rabbit_0 and the tenth
// enemy_rabbit_9. Inserting or moving an entry gives existing names another coat, while appending
// leaves them alone.
constexpr Coat kRabbits[] = {
    {{Rgb(0xFFFFFF), Rgb(0xE6E8F5), Rgb(0xA8AECB)}, Rgb(0xFFD6E0)}, {{Rgb(0xD8DCEA), Rgb(0xA8AECB), Rgb(0x5E6488)}, Rgb(0xF2F2F8)},
    {{Rgb(0xE8C09A), Rgb(0xC08A5A), Rgb(0x7A4A2A)}, Rgb(0xFFF0DC)}, {{Rgb(0xFFD0E0), Rgb(0xFF9AC0), Rgb(0xC05A8A)}, Rgb(0xFFF0F5)},
    {{Rgb(0xC8FFE0), Rgb(0x7AE8B0), Rgb(0x2E9A6A)}, Rgb(0xF0FFF5)}, {{Rgb(0xC8E8FF), Rgb(0x7AB8FF), Rgb(0x2E6AC0)}, Rgb(0xF0F8FF)},
    {{Rgb(0xE8D8FF), Rgb(0xB89AF0), Rgb(0x6A4AA8)}, Rgb(0xF8F0FF)}, {{Rgb(0xFFE0C8), Rgb(0xFFB88A), Rgb(0xC0703A)}, Rgb(0xFFF5EC)},
    {{Rgb(0x6A6E8A), Rgb(0x3A3D5A), Rgb(0x1A1C30)}, Rgb(0xC8CCE0)}, {{Rgb(0xFFF0A0), Rgb(0xFFC21F), Rgb(0xA86A00)}, Rgb(0xFFF8E0)},
};
// Used for both enemy_cat_front_N and enemy_cat_side_N, so a change here recolours the two views
// together.
constexpr Coat kCats[] = {
    {{Rgb(0xFFD08A), Rgb(0xF5962F), Rgb(0xA8520A)}, Rgb(0xFFF0DC)}, {{Rgb(0xD8DCEA), Rgb(0x9AA0BC), Rgb(0x4E5478)}, Rgb(0xF2F2F8)},
    {{Rgb(0x6A6E8A), Rgb(0x3A3D5A), Rgb(0x16182A)}, Rgb(0xB8BCD8)}, {{Rgb(0xFFFFFF), Rgb(0xECE8F0), Rgb(0xA8A4B8)}, Rgb(0xFFD6E0)},
    {{Rgb(0xFFF0C8), Rgb(0xE8C890), Rgb(0x9A7A4A)}, Rgb(0xFFFFFF)},
};

// The light tone sits at lightFrom, the base tone halfway along reach and the dark tone at its
// end. With the rabbit's reach of 120, the base colour is met 60 pixels from the light and the
// darkest tone 120 pixels away.
Paint Fur(const Tones& t, Vec2 lightFrom, float reach) {
    return RadialGradient(lightFrom, reach, {{0.0f, t.light}, {0.5f, t.base}, {1.0f, t.dark}});
}

// The name is the only thing that differs between beasts here; the shapes start out empty and the
// caller adds them. Kind "cat_side" with variant 2 gives "enemy_cat_side_2".
SpriteRecipe Beast(const char* kind, int variant) {
    return {.name = std::string("enemy_") + kind + "_" + std::to_string(variant), .width = kBeastPixels, .height = kBeastPixels,
            .worldSize = kBeastWorldSize};
}

// Whiskers, a small nose and a cat's "w" mouth, about a point under the eyes.
void AddMuzzle(Shapes& s, Vec2 at, Color nose) {
    // All points are offsets from at, so the muzzle moves as one piece. For the front cat's (96,
    // 112) the nose has its flat top at y 116 and its tip at (96, 109).
    s.push_back(Inked(Polygon({at + Vec2(-6, 4), at + Vec2(6, 4), at + Vec2(0, -3)}, nose), 3));
    // Two small arcs side by side, each the lower part of a circle, meet under the nose tip and
    // form the "w".
    s.push_back(Arc(at + Vec2(-5, -4), 4, 7, 200, 350, kInk));
    s.push_back(Arc(at + Vec2(5, -4), 4, 7, 190, 340, kInk));
    // The whiskers fan out because dy is halved at the inner end and doubled at the outer one.
    // Around y 112 the lower whisker runs from 110 down to 104 and the upper one from 113.5 up to
    // 118.
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-4.0f, 3.0f}) s.push_back(Capsule(at + Vec2(side * 14, dy * 0.5f), at + Vec2(side * 34, dy * 2.0f), 2.5f, kInk));
}

SpriteRecipe Rabbit(int variant, const Coat& c) {
    SpriteRecipe r = Beast("rabbit", variant);
    Shapes& s = r.shapes;
    // One paint serves all the body parts, with its light at a fixed canvas point. The shading
    // therefore runs on from head to ears to paws instead of starting again in every part.
    const Paint fur = Fur(c.fur, {76, 140}, 120);
    // The parts go in together as one group so that they read as a single body. A new fur part
    // belongs in this list, and the markings must stay after it or the fur would cover them.
    AddMerged(s, {Capsule({74, 120}, {54, 178}, 30, fur), Capsule({118, 120}, {142, 176}, 30, fur), Ellipse({96, 54}, {46, 44}, fur),
                  Circle({96, 112}, 44, fur), Ellipse({62, 14}, {22, 12}, fur), Ellipse({130, 14}, {22, 12}, fur),
                  Capsule({52, 74}, {34, 52}, 18, fur), Capsule({140, 74}, {158, 52}, 18, fur)});
    // The inner ears follow the slant of the ears but are 12 wide against 30, which leaves a rim
    // of fur around them.
    s.push_back(Capsule({73, 130}, {58, 170}, 12, c.patch).Atop());
    s.push_back(Capsule({119, 130}, {138, 168}, 12, c.patch).Atop());
    s.push_back(Ellipse({96, 48}, {26, 28}, c.patch).Atop());
    AddEye(s, {78, 118}, 13, {0.2f, -0.2f});
    AddEye(s, {114, 118}, 13, {0.2f, -0.2f});
    s.push_back(Inked(Ellipse({96, 100}, {7, 5}, kPink), 3));
    s.push_back(Inked(RoundedRect({88, 80}, {104, 92}, 2, kWhite), 3));  // buck teeth
    // This dark line splits the single white tooth plate into two teeth, so it has to come after
    // the plate.
    s.push_back(Capsule({96, 82}, {96, 92}, 2, kInk));
    for (float x : {66.0f, 126.0f}) s.push_back(Ellipse({x, 100}, {8, 5}, WithAlpha(Rgb(0xFF6F8A), 0.55f)));
    // A little antenna with a bobble: it is an alien after all.
    s.push_back(Inked(Capsule({96, 154}, {96, 174}, 5, c.fur.dark), 3));
    // The bobble is centred 4 pixels above the stalk's end at y 174 and drawn later, so it hides
    // that end.
    s.push_back(Inked(Circle({96, 178}, 8, Rgb(0x7CF3FF)), 4));
    s.push_back(Ellipse({74, 138}, {12, 6}, WithAlpha(kWhite, 0.5f)).Rotated(25));
    return r;
}

SpriteRecipe FrontCat(int variant, const Coat& c) {
    SpriteRecipe r = Beast("cat_front", variant);
    Shapes& s = r.shapes;
    const Paint fur = Fur(c.fur, {80, 140}, 130);
    // The tail is drawn before the body, which then covers its root. It takes the plain base tone,
    // not the shared gradient.
    s.push_back(Inked(Arc({150, 60}, 12, 26, -90, 110, c.fur.base)));  // the tail curling up beside it
    AddMerged(s, {Polygon({{50, 130}, {46, 184}, {92, 150}}, fur), Polygon({{142, 130}, {146, 184}, {100, 150}}, fur),
                  Ellipse({96, 124}, {56, 46}, fur), Ellipse({96, 52}, {42, 40}, fur), Ellipse({70, 14}, {20, 12}, fur),
                  Ellipse({122, 14}, {20, 12}, fur), Capsule({60, 72}, {44, 40}, 20, fur), Capsule({132, 72}, {148, 40}, 20, fur)});
    // The pink inner ears are smaller triangles inside the fur ones, mirrored about x 96 like the
    // ears themselves: 56 pairs with 136 and 54 with 138.
    s.push_back(Polygon({{56, 140}, {54, 172}, {80, 152}}, kPink));
    s.push_back(Polygon({{136, 140}, {138, 172}, {112, 152}}, kPink));
    s.push_back(Ellipse({96, 46}, {24, 26}, c.patch).Atop());
    s.push_back(Ellipse({96, 108}, {30, 18}, c.patch).Atop());
    // Iris, slit pupil and glint are stacked in that order for each eye. The glint is 4 pixels
    // left of centre in both, not mirrored, so the light seems to come from one side.
    for (float x : {74.0f, 118.0f}) {
        s.push_back(Inked(Ellipse({x, 132}, {14, 16}, Rgb(0xC8FF6A)), 4));
        s.push_back(Ellipse({x, 132}, {4, 12}, kInk));
        s.push_back(Circle({x - 4, 138}, 3, kWhite));
    }
    AddMuzzle(s, {96, 112}, kPink);
    s.push_back(Ellipse({70, 160}, {12, 6}, WithAlpha(kWhite, 0.45f)).Rotated(20));
    return r;
}

SpriteRecipe SideCat(int variant, const Coat& c) {
    SpriteRecipe r = Beast("cat_side", variant);
    Shapes& s = r.shapes;
    const Paint fur = Fur(c.fur, {60, 140}, 150);
    // The far legs and ear first, a shade darker.
    s.push_back(Inked(Capsule({70, 60}, {62, 22}, 18, c.fur.dark)));
    s.push_back(Inked(Capsule({136, 60}, {146, 22}, 18, c.fur.dark)));
    s.push_back(Inked(Polygon({{60, 140}, {74, 182}, {90, 138}}, c.fur.dark)));
    s.push_back(Inked(Arc({166, 110}, 12, 26, -80, 120, c.fur.base)));  // the tail, raised behind
    // The near side covers the roots of the far legs, far ear and tail already drawn. The near
    // legs stand at other x positions than the far ones, at 92 and 150 against 70 and 136, so all
    // four remain visible.
    AddMerged(s, {Ellipse({118, 72}, {56, 34}, fur), Circle({58, 112}, 40, fur), Polygon({{28, 134}, {26, 180}, {60, 148}}, fur),
                  Capsule({92, 60}, {88, 18}, 20, fur), Capsule({150, 60}, {156, 18}, 20, fur), Ellipse({84, 14}, {16, 9}, fur),
                  Ellipse({158, 14}, {16, 9}, fur)});
    s.push_back(Polygon({{34, 140}, {32, 170}, {54, 150}}, kPink));
    s.push_back(Ellipse({112, 56}, {40, 14}, c.patch).Atop());
    s.push_back(Ellipse({40, 96}, {20, 16}, c.patch).Atop());
    s.push_back(Inked(Ellipse({42, 118}, {11, 14}, Rgb(0xC8FF6A)), 4));
    // The pupil is centred 4 pixels nearer the snout than the iris, which makes the cat look
    // ahead, to the left.
    s.push_back(Ellipse({38, 118}, {3.5f, 11}, kInk));
    s.push_back(Inked(Polygon({{14, 104}, {24, 104}, {18, 98}}, kPink), 3));
    // Only one side of the face shows, so the whiskers are drawn here and not by AddMuzzle. They
    // spread from y 97 and 103 at the cheek to 91 and 109 at x 2.
    for (float dy : {-3.0f, 3.0f}) s.push_back(Capsule({28, 100 + dy}, {2, 100 + dy * 3.0f}, 2.5f, kInk));
    s.push_back(Arc({26, 94}, 4, 7, 200, 340, kInk));
    s.push_back(Ellipse({80, 134}, {12, 6}, WithAlpha(kWhite, 0.45f)).Rotated(-20));
    return r;
}
}  // namespace

void AddEnemyBeastSprites(SpriteLibrary& library) {
    int variant = 0;
    for (const Coat& c : kRabbits) library.Add(Rabbit(variant++, c));
    // Numbering restarts for each kind, since the kind is already part of the name.
    variant = 0;
    for (const Coat& c : kCats) library.Add(FrontCat(variant++, c));
    variant = 0;
    for (const Coat& c : kCats) library.Add(SideCat(variant++, c));
}

}  // namespace pt
