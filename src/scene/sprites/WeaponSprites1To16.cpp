// The first sixteen weapons: the cheap, silly things a beginner throws.
#include <cmath>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// The starting weapon: a throwing star, four points around a hub.
Shapes ThrowingStar() {
    // Four points at a 45 degree turn lie on the diagonals, so no final turn is applied. The hub's
    // radius of 14 stays inside the notches at 20.
    return {
        Inked(Star({64, 64}, 58, 20, 4, SteelPaint({0, 120}, {0, 8}), 45.0f)),
        Circle({64, 64}, 14, kInk),
        Circle({64, 64}, 7, kGold),
    };
}

// Parts are stacked along x = 64 with small overlaps: the ring ends at y = 27 where the grip
// begins at 26, and the guard from 70 covers the end of the grip at 72.
Shapes Kunai() {
    Shapes s;
    s.push_back(Inked(Ring({64, 14}, 6, 13, kSteelDark)));
    AddGrip(s, {64, 26}, {64, 72}, 14, kGrip, kGripDark, 4);
    s.push_back(Inked(RoundedRect({50, 70}, {78, 78}, 3, kSteelDark)));
    s.push_back(Inked(Polygon({{64, 138}, {81, 96}, {68, 78}, {60, 78}, {47, 96}}, SteelPaint({48, 120}, {80, 90}))));
    // A pale left half makes the blade look ridged. It is inset from the outline, 3 units at the
    // shoulder and 4 at the tip, so it needs no clipping.
    s.push_back(Polygon({{64, 134}, {64, 80}, {50, 96}}, WithAlpha(kWhite, 0.35f)));
    return Diagonal(s);
}

Shapes Boomerang() {
    Shapes s;
    s.push_back(Inked(Polygon({{14, 40}, {34, 26}, {64, 72}, {94, 26}, {114, 40}, {74, 106}, {54, 106}}, WoodPaint({0, 106}, {0, 26}))));
    // The painted ends reuse the outer corners of the wooden outline, and the second is the first
    // mirrored about x = 64 (14 becomes 114, 40 becomes 88). Change the outline and these must
    // follow.
    s.push_back(Polygon({{14, 40}, {34, 26}, {40, 35}, {20, 49}}, kRed).Atop());
    s.push_back(Polygon({{114, 40}, {94, 26}, {88, 35}, {108, 49}}, kRed).Atop());
    s.push_back(Shine({58, 98}, {28, 44}, 5, 0.45f));
    s.push_back(Shine({72, 98}, {80, 86}, 5, 0.45f));
    return s;
}

Shapes Bone() {
    constexpr Color bone = Rgb(0xFFF4DC);
    constexpr Color boneShade = Rgb(0xE0C9A0);
    Shapes s;
    // The knobs at one end are those at the other reflected through (64, 64): (26, 40) gives (102,
    // 88). The shaft already lies on the diagonal, which is why the bone is returned without a
    // turn.
    AddMerged(s, {Capsule({40, 40}, {88, 88}, 24, bone), Circle({26, 40}, 15, bone), Circle({40, 26}, 15, bone),
                  Circle({88, 102}, 15, bone), Circle({102, 88}, 15, bone)});
    // Moving the copy by (4, -4) slides it straight across the shaft, about 5.7 units, and leaves
    // a lighter strip along the opposite side. The shine below lies within that strip.
    s.push_back(Capsule({40, 40}, {88, 88}, 24, WithAlpha(boneShade, 0.6f)).Moved({4, -4}).Atop());
    s.push_back(Shine({44, 56}, {72, 84}, 5, 0.8f));
    return s;
}

Shapes Fish() {
    constexpr Color scale = Rgb(0x5CC8FF);
    constexpr Color belly = Rgb(0xC8F0FF);
    Shapes s;
    // The tail starts at x = 90, inside the body, which ends at 56 + 42 = 98, so the pieces join
    // without a gap.
    AddMerged(s, {Ellipse({56, 64}, {42, 26}, Shade({0, 90}, {0, 38}, scale, Rgb(0x2E7FD8))),
                  Polygon({{90, 64}, {120, 92}, {112, 64}, {120, 36}}, Rgb(0x2E7FD8)),
                  Polygon({{50, 86}, {74, 100}, {80, 84}}, Rgb(0x2E7FD8))});
    s.push_back(Ellipse({54, 52}, {34, 12}, belly).Atop());
    for (float x : {54.0f, 68.0f}) s.push_back(Arc({x, 64}, 10, 14, -60, 60, WithAlpha(Rgb(0x1B4F9A), 0.5f)).Atop());
    s.push_back(Inked(Circle({32, 70}, 8, kWhite), 3));
    // The pupil sits 2 units nearer the mouth than the white of the eye, which makes the fish look
    // ahead.
    s.push_back(Circle({30, 70}, 4, kInk));
    s.push_back(Capsule({16, 58}, {24, 60}, 3, kInk));
    return TurnAll(s, 25, kWeaponCentre);
}

Shapes Banana() {
    constexpr Color yellow = Rgb(0xFFE14A);
    constexpr Color ripe = Rgb(0xE8A317);
    constexpr Vec2 c{64, 104};
    Shapes s;
    // Gradient stops are fractions of the radius 68. Yellow holds from 37.4, just inside the inner
    // edge at 40, out to 54.4, and then darkens towards the outer edge.
    s.push_back(Inked(Arc(c, 40, 68, 210, 330, RadialGradient(c, 68, {{0.55f, yellow}, {0.8f, yellow}, {1.0f, ripe}}))));
    // The stem and the dark tip sit on the two ends of the arc. At middle radius 54, 330 degrees
    // is about (110.8, 77) and 210 degrees about (17.2, 77), so changing the sweep means moving
    // both.
    s.push_back(Inked(Capsule({108, 76}, {116, 88}, 10, Rgb(0x7A5A2A)), 4));
    s.push_back(Inked(Circle({18, 78}, 6, Rgb(0x3A2A14)), 3));
    s.push_back(Arc(c, 47, 52, 222, 300, WithAlpha(kWhite, 0.6f)));
    return TurnAll(s, 15, kWeaponCentre);
}

Shapes Wrench() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 24}, {64, 100}, 18, SteelPaint({50, 0}, {80, 0}))));
    s.push_back(Inked(Circle({64, 112}, 22, SteelPaint({44, 130}, {84, 90}))));
    // The slot starts at the centre of the jaw and runs to y = 140, past its rim at 134, so the
    // jaw is open at the end. The shaft's round cap stops at 109 and is left whole.
    s.push_back(RoundedRect({56, 112}, {72, 140}, 2, kWhite).Erase());
    s.push_back(Inked(Ring({64, 20}, 7, 17, SteelPaint({48, 36}, {80, 4}))));
    s.push_back(Shine({60, 34}, {60, 92}, 4));
    return Diagonal(s);
}

Shapes Hammer() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 10}, {64, 100}, 14, WoodPaint({56, 0}, {72, 0}))));
    s.push_back(Inked(RoundedRect({26, 96}, {102, 126}, 6, SteelPaint({0, 126}, {0, 96}))));
    // The striking faces reach 4 units into the head, which spans x 26 to 102, and are 4 units
    // shorter at top and bottom.
    s.push_back(Inked(RoundedRect({18, 100}, {30, 122}, 3, kSteelDark), 4));
    s.push_back(Inked(RoundedRect({98, 100}, {110, 122}, 3, kSteelDark), 4));
    s.push_back(Shine({34, 118}, {94, 118}, 4));
    // Has the same width as the handle, 14, so it reads as a wrapped section of it.
    s.push_back(Capsule({64, 20}, {64, 44}, 14, kGripDark).Atop());
    return Diagonal(MoveAll(s, {0, -12}));
}

Shapes HandAxe() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 8}, {64, 120}, 14, WoodPaint({56, 0}, {72, 0}))));
    s.push_back(Inked(Polygon({{60, 92}, {60, 122}, {86, 128}, {110, 136}, {116, 104}, {110, 76}, {86, 86}}, SteelPaint({60, 130}, {110, 80}))));
    s.push_back(Capsule({112, 80}, {112, 132}, 5, WithAlpha(kWhite, 0.8f)).Atop());
    s.push_back(Inked(Circle({64, 106}, 5, kSteelDark), 3));
    // The blade hangs on one side, so the axe is also moved 10 units in x before turning; the
    // symmetrical hammer needs just a shift in y.
    return Diagonal(MoveAll(s, {-10, -14}));
}

Shapes PizzaSlice() {
    constexpr Color cheese = Rgb(0xFFD54A);
    constexpr Color crust = Rgb(0xE0913A);
    Shapes s;
    s.push_back(Inked(Polygon({{64, 8}, {112, 104}, {16, 104}}, Shade({0, 104}, {0, 8}, Rgb(0xFFE680), cheese))));
    s.push_back(Inked(Capsule({16, 108}, {112, 108}, 20, Shade({0, 118}, {0, 98}, Rgb(0xF5B060), crust))));
    for (Vec2 p : {Vec2(48, 80), Vec2(80, 84), Vec2(64, 52), Vec2(60, 30)})
        s.push_back(Inked(Circle(p, p.y < 40 ? 6.0f : 10.0f, Rgb(0xE0443A)), 3));
    s.push_back(Capsule({96, 74}, {96, 62}, 7, Rgb(0xFFD54A)));  // a drip of cheese
    s.push_back(Circle({45, 83}, 3, WithAlpha(kWhite, 0.6f)));
    // Scaling and turning share one centre, so their order does not change the result.
    return TurnAll(ScaleAll(s, 0.86f, kWeaponCentre), -20, kWeaponCentre);
}

Shapes FryingPan() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 6}, {64, 62}, 14, Rgb(0x3A2A24))));
    s.push_back(Inked(Circle({64, 92}, 36, Rgb(0x4A4E6E))));
    s.push_back(Circle({64, 92}, 28, RadialGradient({56, 100}, 40, Rgb(0x3A3D5A), Rgb(0x20223A))));
    // The gleam, at radius 30 to 34, lies on the rim between the cooking surface at 28 and the
    // outer edge at 36.
    s.push_back(Arc({64, 92}, 30, 34, 100, 170, WithAlpha(kWhite, 0.5f)));
    s.push_back(Ellipse({54, 102}, {8, 4}, WithAlpha(kWhite, 0.25f)).Rotated(30));
    s.push_back(Circle({64, 14}, 4, kInk));
    return Diagonal(s);
}

Shapes SteelStar() {
    return {
        Inked(Star({64, 64}, 60, 24, 6, SteelPaint({20, 120}, {100, 8}), 90.0f)),
        Star({64, 64}, 52, 26, 6, WithAlpha(Rgb(0x7CCBFF), 0.35f), 90.0f).Atop(),
        Inked(Circle({64, 64}, 15, Rgb(0x2F86F5)), 4),
        Circle({64, 64}, 6, kInk),
    };
}

Shapes Donut() {
    constexpr Color dough = Rgb(0xE3A05A);
    constexpr Color icing = Rgb(0xFF7FC8);
    constexpr Color sprinkles[] = {Rgb(0xFFFFFF), Rgb(0x7CF3FF), Rgb(0xFFE14A), Rgb(0x8CF27E)};
    Shapes s;
    s.push_back(Inked(Circle({64, 64}, 54, dough)));
    s.push_back(Circle({64, 68}, 48, icing).Atop());
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 36 degrees fill the circle, and alternating radii of 36 and 28 stagger the
        // sprinkles. For i = 0 the angle is 10 degrees and the middle is near (99.5, 72.3).
        const float a = glm::radians(static_cast<float>(i) * 36.0f + 10.0f);
        const Vec2 at = Vec2(64, 66) + (i % 2 == 0 ? 36.0f : 28.0f) * Vec2(std::cos(a), std::sin(a));
        // Half the length of a sprinkle. Tripling the angle tilts neighbours differently without
        // random numbers, so the picture is the same on each run.
        const Vec2 d = 4.0f * Vec2(std::cos(a * 3.0f), std::sin(a * 3.0f));
        s.push_back(Capsule(at - d, at + d, 4, sprinkles[i % 4]));
    }
    s.push_back(Circle({64, 64}, 17, kWhite).Erase());
    s.push_back(Ring({64, 64}, 15, 20, kInk).Atop());
    s.push_back(Arc({64, 64}, 40, 46, 110, 160, WithAlpha(kWhite, 0.5f)).Atop());
    return s;
}

Shapes Dart() {
    Shapes s;
    // The two flights mirror each other about x = 64 and differ in shade, red and dark red. They
    // come first so that the barrel covers the place where they meet.
    s.push_back(Inked(Polygon({{64, 48}, {34, 4}, {50, 0}, {64, 22}}, kRed)));
    s.push_back(Inked(Polygon({{64, 48}, {94, 4}, {78, 0}, {64, 22}}, kRedDark)));
    s.push_back(Inked(Capsule({64, 14}, {64, 86}, 13, Rgb(0xFFD54A))));
    s.push_back(Inked(RoundedRect({53, 78}, {75, 106}, 8, kGrip)));
    s.push_back(Inked(Polygon({{58, 104}, {70, 104}, {64, 140}}, SteelPaint({58, 0}, {70, 0})), 4));
    s.push_back(Shine({59, 84}, {59, 100}, 4));
    return Diagonal(s);
}

Shapes RubberDuck() {
    constexpr Color duck = Rgb(0xFFDD33);
    constexpr Color duckShade = Rgb(0xF0A818);
    Shapes s;
    AddMerged(s, {Ellipse({60, 44}, {46, 30}, Shade({0, 74}, {0, 14}, duck, duckShade)), Circle({52, 84}, 26, duck),
                  Polygon({{96, 54}, {118, 74}, {100, 34}}, duckShade)});
    s.push_back(Inked(Ellipse({26, 78}, {16, 8}, Rgb(0xFF8A1F)), 4));
    s.push_back(Inked(Circle({46, 92}, 7, kWhite), 3));
    // Set 2 units towards the beak from the centre of the eye.
    s.push_back(Circle({44, 92}, 4, kInk));
    s.push_back(Ellipse({74, 48}, {20, 10}, duckShade).Rotated(-20).Atop());
    s.push_back(Ellipse({62, 100}, {10, 5}, WithAlpha(kWhite, 0.6f)).Rotated(20));
    return s;
}

Shapes Bomb() {
    Shapes s;
    s.push_back(Inked(Arc({92, 96}, 18, 24, 100, 200, Rgb(0xC9A06A)), 4));  // the fuse
    // The highlight centre (42, 74) is about 24 from the ball's centre. Adding the ball's radius
    // of 46 gives 70, the gradient radius, so the darkest colour arrives right at the far rim.
    s.push_back(Inked(Circle({58, 56}, 46, RadialGradient({42, 74}, 70, Rgb(0x5A5E88), Rgb(0x161830)))));
    s.push_back(Inked(RoundedRect({70, 88}, {92, 104}, 4, kSteelDark).Rotated(-40), 4));
    s.push_back(Ellipse({40, 76}, {13, 8}, WithAlpha(kWhite, 0.55f)).Rotated(35));
    s.push_back(Circle({70, 124}, 12, RadialGradient({70, 124}, 12, WithAlpha(Rgb(0xFFE680), 0.9f), WithAlpha(Rgb(0xFF8A1F), 0.0f))));
    s.push_back(Star({70, 122}, 12, 4, 4, Rgb(0xFFF4C0), 20));
    return s;
}
}  // namespace

void AddWeaponSprites1To16(SpriteLibrary& library) {
    // The order here is the numbering: ThrowingStar gets 1, Hammer, eighth, gets 8, and Bomb gets
    // 16. Swapping two entries swaps their numbers, and a new entry at the end would collide with
    // weapon 17 from AddWeaponSprites17To32.
    const Shapes weapons[] = {ThrowingStar(), Kunai(),     Boomerang(), Bone(),     Fish(),       Banana(),
                              Wrench(),       Hammer(),    HandAxe(),   PizzaSlice(), FryingPan(), SteelStar(),
                              Donut(),        Dart(),      RubberDuck(), Bomb()};
    int number = 1;
    for (const Shapes& w : weapons) library.Add(WeaponRecipe(number++, w));
}

}  // namespace pt
