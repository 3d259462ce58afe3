// Weapons 17 to 32: tools, snacks and the first real blades.
#include <cmath>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// The knife is drawn upright about x = 64 and turned by Diagonal at the very end, so coordinates
// here can be read as a plain vertical drawing. The blade starts at y = 60 and the handle, added
// later, runs up to y = 62, which hides the seam.
Shapes ThrowingKnife() {
    Shapes s;
    s.push_back(Inked(Polygon({{54, 60}, {74, 60}, {72, 118}, {64, 140}, {56, 120}}, SteelPaint({54, 0}, {74, 0}))));
    s.push_back(Capsule({60, 66}, {60, 118}, 4, WithAlpha(kWhite, 0.7f)));
    s.push_back(Inked(RoundedRect({52, 4}, {76, 62}, 10, Rgb(0x2C2A44))));
    // The hole has to come after the handle it cuts. Its rim is a separate stroke on the same
    // centre and radius, so move or resize both circles together.
    s.push_back(Circle({64, 20}, 6, kWhite).Erase());
    s.push_back(Inked(Circle({64, 20}, 6, kWhite).StrokeOnly(3, kInk), 3));
    s.push_back(Capsule({58, 34}, {58, 54}, 3, WithAlpha(kWhite, 0.25f)));
    return Diagonal(s);
}

Shapes Horseshoe() {
    constexpr Vec2 c{64, 74};
    Shapes s;
    // The sweep from -35 to 215 degrees covers 250, leaving a 110 degree opening centred on 270.
    s.push_back(Inked(Arc(c, 26, 50, -35, 215, SteelPaint({0, 124}, {0, 24}))));
    // The nail holes mirror each other about 90 degrees (-20 with 200, 20 with 160, 60 with 120)
    // and stay 15 degrees inside the ends of the arc.
    for (float a : {-20.0f, 20.0f, 60.0f, 120.0f, 160.0f, 200.0f}) {
        const float r = glm::radians(a);
        // Radius 38 is midway between the arc's 26 and 50. At -20 degrees the hole lands near
        // (99.7, 61).
        s.push_back(Circle(c + 38.0f * Vec2(std::cos(r), std::sin(r)), 3.5f, kInk).Atop());
    }
    // Starts at radius 42, just clear of the holes, which reach 38 + 3.5 = 41.5.
    s.push_back(Arc(c, 42, 46, 100, 160, WithAlpha(kWhite, 0.6f)));
    return TurnAll(s, 200, kWeaponCentre);
}

Shapes Carrot() {
    constexpr Color leaf = Rgb(0x4CD46A);
    Shapes s;
    // Leaves go in first so that the flat top of the root, at y = 96, covers their lower ends.
    s.push_back(Inked(Ellipse({52, 110}, {9, 20}, leaf).Rotated(25)));
    s.push_back(Inked(Ellipse({76, 110}, {9, 20}, leaf).Rotated(-25)));
    s.push_back(Inked(Ellipse({64, 114}, {9, 22}, Rgb(0x36B255))));
    s.push_back(Inked(Polygon({{40, 96}, {88, 96}, {66, 6}, {62, 6}}, Shade({40, 0}, {88, 0}, Rgb(0xFFA040), Rgb(0xE8641A)))));
    // The left end moves outwards as the root widens: x is 55.4 at y = 36, 53.4 at 56 and 51.4 at
    // 76, while the right end stays at 66.
    for (float y : {36.0f, 56.0f, 76.0f}) s.push_back(Capsule({56 - (y - 30) * 0.1f, y}, {66, y - 2}, 3, Rgb(0xB84A10)).Atop());
    s.push_back(Shine({48, 90}, {58, 40}, 4, 0.45f));
    return Diagonal(s);
}

Shapes BaseballBat() {
    Shapes s;
    s.push_back(Inked(Polygon({{58, 14}, {70, 14}, {78, 100}, {78, 130}, {50, 130}, {50, 100}}, WoodPaint({50, 0}, {78, 0}))));
    s.push_back(Ellipse({64, 130}, {14, 6}, Rgb(0xC77A3A)).Atop());
    s.push_back(Inked(Ellipse({64, 10}, {12, 6}, kWoodDark), 4));
    // The wrap is a plain rectangle, wider than the tapering handle, which spans about 57.8 to
    // 70.2 at y = 16. Atop trims it to the wood, so the taper need not be repeated here.
    s.push_back(RoundedRect({54, 16}, {74, 50}, 0, Rgb(0xFFFFFF)).Atop());
    for (float y : {24.0f, 34.0f, 44.0f}) s.push_back(Capsule({54, y}, {74, y + 4}, 2, Rgb(0xB8C4E6)).Atop());
    s.push_back(Shine({56, 60}, {56, 122}, 4, 0.45f));
    return Diagonal(MoveAll(s, {0, -6}));
}

Shapes Chakram() {
    // The star is solid, so the middle is opened by an Erase of radius 26, matching the inner
    // radius of the gold ring. It must follow both of them in the list. The gleam at 44 to 48 fits
    // between the ring's outer edge at 40 and the star's notches at 48.
    return {
        Inked(Star({64, 64}, 60, 48, 12, SteelPaint({20, 120}, {108, 8}))),
        Ring({64, 64}, 26, 40, GoldPaint({30, 100}, {100, 30})).Outline(4, kInk),
        Circle({64, 64}, 26, kWhite).Erase(),
        Arc({64, 64}, 44, 48, 100, 170, WithAlpha(kWhite, 0.7f)),
    };
}

Shapes Screwdriver() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 70}, {64, 128}, 11, SteelPaint({58, 0}, {70, 0}))));
    s.push_back(Inked(RoundedRect({58, 126}, {70, 138}, 1, kSteelDark), 3));
    s.push_back(Inked(RoundedRect({48, 6}, {80, 72}, 14, Shade({48, 0}, {80, 0}, Rgb(0xFFE14A), Rgb(0xE8A317)))));
    for (float x : {56.0f, 64.0f, 72.0f}) s.push_back(Capsule({x, 16}, {x, 62}, 3, WithAlpha(Rgb(0xA86A00), 0.6f)).Atop());
    // The collar spans y 66 to 76 and is added last, covering the line at y = 72 where the handle
    // ends and the shank comes out.
    s.push_back(Inked(RoundedRect({46, 66}, {82, 76}, 3, kInk), 2));
    return Diagonal(MoveAll(s, {0, -4}));
}

Shapes Cleaver() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 6}, {64, 48}, 14, Rgb(0x3A2A24))));
    for (float y : {16.0f, 32.0f}) s.push_back(Circle({64, y}, 3, kSteel));
    s.push_back(Inked(Polygon({{48, 46}, {82, 46}, {96, 138}, {36, 130}}, SteelPaint({40, 0}, {96, 0}))));
    // Runs almost parallel to the cutting edge from (36, 130) to (96, 138), with Atop holding the
    // thick stroke inside the blade.
    s.push_back(Capsule({40, 128}, {92, 135}, 5, WithAlpha(kWhite, 0.75f)).Atop());
    s.push_back(Circle({74, 62}, 7, kWhite).Erase());
    s.push_back(Inked(Circle({74, 62}, 7, kWhite).StrokeOnly(3, kInk), 3));
    // Scaling follows the move, so the 8 unit shift shrinks too, to 6.4. Swapping the two calls
    // would move the cleaver by the full 8.
    return Diagonal(ScaleAll(MoveAll(s, {0, -8}), 0.8f, kWeaponCentre));
}

Shapes Trident() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 2}, {64, 96}, 10, GoldPaint({58, 0}, {70, 0}))));
    s.push_back(Inked(Arc({64, 112}, 20, 30, 180, 360, GoldPaint({0, 110}, {0, 80}))));
    // 39 and 89 are 64 minus and plus 25, the middle of the arc's 20 to 30 band. The 10 unit base
    // matches the band's width and sits at y = 110, slightly below the arc's ends at 112, so the
    // joint has no gap.
    for (float x : {39.0f, 89.0f}) s.push_back(Inked(Polygon({{x - 5, 110}, {x + 5, 110}, {x, 134}}, GoldPaint({0, 134}, {0, 110}))));
    s.push_back(Inked(Polygon({{57, 96}, {71, 96}, {64, 142}}, GoldPaint({0, 140}, {0, 96}))));
    // Covers the crossing of shaft, arc and middle prong; the bottom of the arc lies between y 82
    // and 92.
    s.push_back(Inked(Circle({64, 90}, 8, kRed), 4));
    s.push_back(Shine({61, 10}, {61, 76}, 3));
    return Diagonal(ScaleAll(MoveAll(s, {0, -8}), 0.9f, kWeaponCentre));
}

Shapes Sword() {
    Shapes s;
    s.push_back(Inked(Polygon({{56, 44}, {72, 44}, {72, 124}, {64, 142}, {56, 124}}, SteelPaint({56, 0}, {72, 0}))));
    s.push_back(Capsule({64, 50}, {64, 124}, 3, WithAlpha(kSteelDark, 0.7f)).Atop());
    AddGrip(s, {64, 10}, {64, 42}, 12, kGrip, kGripDark, 3);
    // The guard fills y 38 to 50, hiding both the end of the grip at 42 and the start of the blade
    // at 44. It therefore has to come after them, and the gem after the guard.
    s.push_back(Inked(Capsule({38, 44}, {90, 44}, 12, GoldPaint({0, 50}, {0, 38}))));
    s.push_back(Inked(Circle({64, 6}, 8, GoldPaint({58, 14}, {70, 0})), 4));
    AddGem(s, {64, 44}, 6, Rgb(0x7CCBFF), Rgb(0x1B55B5));
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes GoldenStar() {
    Shapes s{
        Inked(Star({64, 64}, 60, 26, 8, GoldPaint({24, 118}, {104, 10}))),
        Star({64, 64}, 40, 20, 8, WithAlpha(kWhite, 0.25f), 112.5f).Atop(),
        Inked(Circle({64, 64}, 14, kRed), 4),
        Circle({64, 64}, 6, kInk),
    };
    AddSparkle(s, {36, 98}, 10, kWhite);
    return s;
}

Shapes IceCream() {
    Shapes s;
    s.push_back(Inked(Polygon({{36, 74}, {92, 74}, {64, 4}}, Shade({0, 74}, {0, 4}, Rgb(0xF0B86A), Rgb(0xC07A30)))));
    // Two mirrored sets of three lines make the waffle pattern; 40 + k * 14 pairs with 88 - k * 14
    // about x = 64. Some lower ends leave the cone, such as x = 86 for k = 2, and Atop cuts them
    // off. This has to happen before the scoops are added, or the lines could mark them.
    for (float k : {0.0f, 1.0f, 2.0f}) {
        s.push_back(Capsule({40 + k * 14, 74}, {70 + k * 8, 20}, 3, WithAlpha(Rgb(0x8A4A1F), 0.6f)).Atop());
        s.push_back(Capsule({88 - k * 14, 74}, {58 - k * 8, 20}, 3, WithAlpha(Rgb(0x8A4A1F), 0.6f)).Atop());
    }
    AddMerged(s, {Circle({50, 86}, 20, Rgb(0xFF9EC8)), Circle({78, 86}, 20, Rgb(0xBDF5A0)), Circle({64, 108}, 20, Rgb(0xFFF4DC))});
    s.push_back(Inked(Circle({64, 130}, 7, kRed), 3));
    s.push_back(Circle({58, 114}, 5, WithAlpha(kWhite, 0.8f)));
    return TurnAll(s, -30, kWeaponCentre);
}

Shapes Pickaxe() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 4}, {64, 110}, 12, WoodPaint({58, 0}, {70, 0}))));
    // The upper edge goes out from tip to tip and the lower edge comes back, giving a crescent 14
    // thick at x = 64 and 10 at x = 36 and 92, with sharp ends.
    s.push_back(Inked(Polygon({{8, 84}, {36, 110}, {64, 118}, {92, 110}, {120, 84}, {92, 100}, {64, 104}, {36, 100}}, SteelPaint({0, 118}, {0, 84}))));
    s.push_back(Inked(RoundedRect({54, 98}, {74, 124}, 4, kSteelDark), 4));
    s.push_back(Shine({40, 106}, {60, 112}, 3));
    return Diagonal(ScaleAll(MoveAll(s, {0, -10}), 0.85f, kWeaponCentre));
}

Shapes Anchor() {
    Shapes s;
    s.push_back(Inked(Arc({64, 62}, 34, 46, 200, 340, SteelPaint({0, 60}, {0, 14}))));
    // The side factor mirrors one fluke about x = 64: -1 gives (30, 74), (14, 60), (28, 52), and 1
    // gives (98, 74), (114, 60), (100, 52).
    for (float side : {-1.0f, 1.0f})
        s.push_back(Inked(Polygon({{64 + side * 34, 74}, {64 + side * 50, 60}, {64 + side * 36, 52}}, kSteel), 4));
    s.push_back(Inked(Capsule({64, 20}, {64, 108}, 12, SteelPaint({58, 0}, {70, 0}))));
    s.push_back(Inked(Capsule({40, 92}, {88, 92}, 10, kSteel)));
    s.push_back(Inked(Ring({64, 116}, 6, 14, kSteel)));
    s.push_back(Shine({61, 30}, {61, 84}, 3));
    return TurnAll(s, -25, kWeaponCentre);
}

Shapes StarWand() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 4}, {64, 84}, 10, Shade({58, 0}, {70, 0}, Rgb(0xC9A0FF), Rgb(0x7A3FD6)))));
    for (float y : {18.0f, 40.0f, 62.0f}) s.push_back(Capsule({58, y}, {70, y + 6}, 3, kWhite).Atop());
    // The gradient radius equals the circle's, so the halo reaches zero alpha exactly at its rim
    // and shows no hard edge.
    s.push_back(Circle({64, 104}, 38, RadialGradient({64, 104}, 38, WithAlpha(Rgb(0xFFF4C0), 0.6f), WithAlpha(Rgb(0xFFD54A), 0.0f))));
    s.push_back(Inked(Star({64, 104}, 32, 14, 5, GoldPaint({40, 130}, {90, 80}))));
    s.push_back(Star({64, 106}, 14, 6, 5, Rgb(0xFFF4C0)));
    AddSparkle(s, {30, 126}, 7, kWhite);
    AddSparkle(s, {100, 78}, 6, kWhite);
    return TurnAll(MoveAll(s, {0, -8}), -30, kWeaponCentre);
}

Shapes Drumstick() {
    constexpr Color meat = Rgb(0xD9823A);
    Shapes s;
    AddMerged(s, {Capsule({64, 20}, {64, 50}, 12, Rgb(0xFFF4DC)), Circle({56, 14}, 9, Rgb(0xFFF4DC)), Circle({72, 14}, 9, Rgb(0xFFF4DC))});
    // The body takes its colours from this gradient. Changing the meat constant alters just the
    // crease below.
    s.push_back(Inked(Ellipse({64, 86}, {34, 44}, RadialGradient({54, 100}, 60, Rgb(0xF5B060), Rgb(0xA8521A)))));
    s.push_back(Ellipse({52, 104}, {10, 16}, WithAlpha(kWhite, 0.35f)).Rotated(-20));
    s.push_back(Capsule({74, 70}, {84, 90}, 4, WithAlpha(meat, 0.7f)).Atop());
    return Diagonal(MoveAll(s, {0, -2}));
}

Shapes Sickle() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 4}, {64, 56}, 13, WoodPaint({58, 0}, {70, 0}))));
    s.push_back(Inked(Arc({86, 84}, 30, 44, 90, 270, SteelPaint({40, 130}, {60, 40}))));
    s.push_back(Circle({92, 84}, 30, kWhite).Moved({0, 0}).Erase());
    // The tip begins at (86, 128), which is where the blade's arc ends: centre y 84 plus outer
    // radius 44 at 90 degrees.
    s.push_back(Inked(Polygon({{86, 128}, {104, 124}, {112, 112}}, kSteel), 4));
    s.push_back(Inked(RoundedRect({56, 52}, {72, 62}, 2, kSteelDark), 3));
    s.push_back(Arc({86, 84}, 39, 42, 120, 200, WithAlpha(kWhite, 0.7f)));
    return Diagonal(ScaleAll(MoveAll(s, {-8, -8}), 0.85f, kWeaponCentre));
}
}  // namespace

void AddWeaponSprites17To32(SpriteLibrary& library) {
    // Position in this list decides the weapon number: ThrowingKnife is 17, Sword, ninth in the
    // list, is 25 and Sickle is 32. Inserting or reordering entries renumbers those after them.
    // The array length is deduced, so a seventeenth entry would compile and take 33, a number that
    // AddWeaponSprites33To48 also uses.
    const Shapes weapons[] = {ThrowingKnife(), Horseshoe(), Carrot(), BaseballBat(), Chakram(), Screwdriver(), Cleaver(), Trident(),
                              Sword(), GoldenStar(), IceCream(), Pickaxe(), Anchor(), StarWand(), Drumstick(), Sickle()};
    int number = 17;
    for (const Shapes& w : weapons) library.Add(WeaponRecipe(number++, w));
}

}  // namespace pt
