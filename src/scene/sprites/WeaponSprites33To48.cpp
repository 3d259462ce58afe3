// Weapons 33 to 48: proper weapons, and the first ones that glow.
#include <cmath>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

Shapes Sai() {
    Shapes s;
    AddGrip(s, {64, 8}, {64, 50}, 13, kRedDark, kInk, 3);
    s.push_back(Inked(Circle({64, 6}, 7, kGold), 4));
    // One prong is described as offsets from x = 64 and mirrored by side: 1 puts its tip at (94,
    // 92), -1 at (34, 92). Both begin on the centre line, so the middle blade has to follow to
    // cover their roots.
    for (float side : {-1.0f, 1.0f})
        s.push_back(Inked(Polygon({{64, 54}, {64 + side * 26, 60}, {64 + side * 30, 92}, {64 + side * 24, 70}, {64, 64}}, SteelPaint({0, 92}, {0, 54})), 4));
    s.push_back(Inked(Polygon({{58, 52}, {70, 52}, {68, 128}, {64, 142}, {60, 128}}, SteelPaint({58, 0}, {70, 0}))));
    s.push_back(Shine({62, 60}, {62, 124}, 3));
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes BattleAxe() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 4}, {64, 132}, 12, WoodPaint({58, 0}, {70, 0}))));
    // Both blades meet the handle at y 88 and 112, the exact height of the gold collar added
    // below, which hides the joint.
    for (float side : {-1.0f, 1.0f})
        s.push_back(Inked(Polygon({{64, 88}, {64 + side * 40, 70}, {64 + side * 52, 100}, {64 + side * 40, 130}, {64, 112}}, SteelPaint({0, 130}, {0, 70}))));
    // These strokes are straight while the blade edge is angled. At y = 82 the edge is just 44.8
    // from the centre line, less than the 50 used here, so Atop trims the ends and leaves a gleam
    // near the middle of the edge.
    for (float side : {-1.0f, 1.0f}) s.push_back(Capsule({64 + side * 50, 82}, {64 + side * 50, 118}, 5, WithAlpha(kWhite, 0.7f)).Atop());
    s.push_back(Inked(RoundedRect({56, 88}, {72, 112}, 4, GoldPaint({56, 112}, {72, 88})), 4));
    AddGem(s, {64, 100}, 5, Rgb(0xFF9196), kRedDark);
    // The shift is scaled along with the shape, so the 12 units end up as 10.56.
    return Diagonal(ScaleAll(MoveAll(s, {0, -12}), 0.88f, kWeaponCentre));
}

Shapes MorningStar() {
    Shapes s;
    AddGrip(s, {64, 4}, {64, 60}, 14, Rgb(0x3A2A24), kInk, 3);
    s.push_back(Inked(Star({64, 94}, 42, 26, 10, kSteelDark)));
    // The ball's radius of 28 is larger than the star's notches at 26. It covers them, and the
    // star shows as separate spikes 14 units long.
    s.push_back(Inked(Circle({64, 94}, 28, RadialGradient({54, 106}, 40, kSteelLight, kSteelDark))));
    s.push_back(Ellipse({54, 104}, {9, 5}, WithAlpha(kWhite, 0.7f)).Rotated(30));
    return Diagonal(MoveAll(s, {0, -6}));
}

Shapes FlamingStar() {
    constexpr Color flame = Rgb(0xFF8A1F);
    // Layers run from soft to sharp: glow, blurred flame, inked star, pale core, hub. The blurred
    // star is turned to 20 degrees and the sharp ones to 45, so its points show as flames between
    // theirs.
    Shapes s{Glow({64, 64}, 62, flame, 0.6f),
             Star({64, 64}, 60, 30, 4, Rgb(0xFFD54A, 0.9f), 20.0f).Blurred(6),
             Inked(Star({64, 64}, 52, 18, 4, Shade({20, 110}, {108, 18}, Rgb(0xFFE680), Rgb(0xF5424F)), 45.0f)),
             Star({64, 64}, 34, 12, 4, WithAlpha(Rgb(0xFFF4C0), 0.7f), 45.0f),
             Inked(Circle({64, 64}, 11, kInk), 2),
             Circle({64, 64}, 5, Rgb(0xFFE680))};
    return s;
}

Shapes Lollipop() {
    constexpr Color swirl[] = {Rgb(0xFF5FA8), Rgb(0xFFFFFF), Rgb(0x7CF3FF), Rgb(0xFFFFFF), Rgb(0xFFE14A), Rgb(0xFFFFFF)};
    Shapes s;
    s.push_back(Inked(Capsule({64, 4}, {64, 70}, 9, Rgb(0xF2F2F8))));
    s.push_back(Inked(Circle({64, 94}, 40, swirl[0])));
    // Each arc starts 60 degrees after the one before and lies further out, which reads as a
    // spiral. For i = 0 it covers radius 6 to 10 from 0 to 240 degrees; for i = 5 it covers 33.5
    // to 40, the disc's edge, from 300 to 540. The end angle therefore passes 360 and must not be
    // wrapped. Colours start at swirl[1], and the last arc returns to swirl[0], the colour of the
    // disc.
    for (int i = 0; i < 6; ++i)
        s.push_back(Arc({64, 94}, 6.0f + static_cast<float>(i) * 5.5f, 10.0f + static_cast<float>(i) * 6.0f, static_cast<float>(i) * 60.0f,
                        static_cast<float>(i) * 60.0f + 240.0f, swirl[(i + 1) % 6]).Atop());
    s.push_back(Ellipse({48, 110}, {10, 6}, WithAlpha(kWhite, 0.7f)).Rotated(35));
    return Diagonal(MoveAll(s, {0, -6}));
}

Shapes GiantKey() {
    Shapes s;
    s.push_back(Inked(Ring({64, 108}, 12, 28, GoldPaint({40, 134}, {88, 80}))));
    s.push_back(Inked(Capsule({64, 80}, {64, 10}, 12, GoldPaint({58, 0}, {70, 0}))));
    // The step back to x = 78 between y 24 and 32 forms the gap between the two teeth.
    s.push_back(Inked(Polygon({{64, 14}, {86, 14}, {86, 24}, {78, 24}, {78, 32}, {86, 32}, {86, 40}, {64, 40}}, kGold), 4));
    AddGem(s, {64, 108}, 6, Rgb(0x8AF7FF), Rgb(0x2F86F5));
    s.push_back(Arc({64, 108}, 22, 25, 110, 170, WithAlpha(kWhite, 0.7f)));
    return Diagonal(s);
}

Shapes Scythe() {
    Shapes s;
    s.push_back(Inked(Capsule({72, 2}, {56, 126}, 10, Shade({0, 0}, {0, 128}, Rgb(0x4A3A6A), Rgb(0x2A2040)))));
    s.push_back(Inked(Polygon({{58, 122}, {30, 132}, {4, 122}, {-4, 100}, {20, 116}, {56, 108}}, SteelPaint({20, 134}, {20, 100}))));
    s.push_back(Capsule({4, 104}, {28, 126}, 4, WithAlpha(kWhite, 0.7f)).Atop());
    s.push_back(Inked(RoundedRect({50, 104}, {64, 126}, 3, Rgb(0x9A62FF)).Rotated(-8), 4));
    // The shaft leans, moving 16 units in x over 124 in y. These grip ends are points on that
    // line: x is about 69.9 at y = 18 and 67.1 at y = 40. If the shaft changes, they need to be
    // worked out again.
    AddGrip(s, {70, 18}, {67, 40}, 12, Rgb(0x9A62FF), Rgb(0x5A2FA6), 2);
    // The blade reaches x = -4, so the scythe is moved 14 units to the right, which scaling
    // reduces to 12.6.
    return Diagonal(ScaleAll(MoveAll(s, {14, -6}), 0.9f, kWeaponCentre));
}

Shapes CrystalShard() {
    // The facets below repeat corners of this outline as literal numbers, so a moved corner has to
    // be changed there too.
    const std::vector<Vec2> outline{{64, 140}, {84, 96}, {76, 20}, {64, 0}, {48, 24}, {42, 90}};
    Shapes s{Glow({64, 70}, 60, Rgb(0x7CF3FF), 0.35f), Inked(Polygon(outline, Shade({40, 120}, {90, 10}, Rgb(0xC8FCFF), Rgb(0x3A8AFF))))};
    // Three translucent facets, two light and one dark, are laid over the same gradient to suggest
    // cut faces. Their inner corners, (64, 80) and (64, 40), lie on the centre line.
    s.push_back(Polygon({{64, 140}, {64, 0}, {48, 24}, {42, 90}}, WithAlpha(kWhite, 0.3f)).Atop());
    s.push_back(Polygon({{64, 140}, {84, 96}, {64, 80}}, WithAlpha(kWhite, 0.35f)).Atop());
    s.push_back(Polygon({{64, 0}, {76, 20}, {64, 40}}, WithAlpha(kInk, 0.2f)).Atop());
    AddSparkle(s, {52, 106}, 8, kWhite);
    return Diagonal(ScaleAll(s, 0.92f, kWeaponCentre));
}

Shapes TennisRacket() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 4}, {64, 60}, 12, kGrip)));
    s.push_back(Inked(Polygon({{64, 56}, {50, 74}, {78, 74}}, Rgb(0xF5424F)), 4));
    s.push_back(Inked(Ellipse({64, 104}, {32, 38}, Rgb(0xC8FF6A, 0.35f))));
    // Seven positions, from -24 to 24 in steps of 8, serve both directions and give 14 strings.
    // Horizontal ones run from x 24 to 104, beyond the head's 32 to 96, and rely on Atop to end at
    // its edge.
    for (int i = -3; i <= 3; ++i) {
        const float d = static_cast<float>(i) * 8.0f;
        s.push_back(Capsule({64 + d, 66}, {64 + d, 142}, 1.6f, WithAlpha(kWhite, 0.8f)).Atop());
        s.push_back(Capsule({24, 104 + d}, {104, 104 + d}, 1.6f, WithAlpha(kWhite, 0.8f)).Atop());
    }
    // The frame is made of three strokes: a red band 7 wide and ink lines on ellipses 4 units
    // larger and 4 smaller, close to the band's edges. They come after the strings to cover their
    // ends.
    s.push_back(Ellipse({64, 104}, {32, 38}, kWhite).StrokeOnly(7, Rgb(0xF5424F)));
    s.push_back(Ellipse({64, 104}, {36, 42}, kWhite).StrokeOnly(3, kInk));
    s.push_back(Ellipse({64, 104}, {28, 34}, kWhite).StrokeOnly(2, kInk));
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes Spear() {
    Shapes s;
    s.push_back(Inked(Capsule({64, 0}, {64, 104}, 9, WoodPaint({58, 0}, {70, 0}))));
    s.push_back(Inked(Polygon({{64, 146}, {78, 112}, {64, 98}, {50, 112}}, SteelPaint({50, 0}, {78, 0}))));
    s.push_back(Polygon({{64, 144}, {64, 100}, {52, 112}}, WithAlpha(kWhite, 0.35f)));
    for (float x : {56.0f, 64.0f, 72.0f}) s.push_back(Inked(Capsule({64, 96}, {x, 74}, 6, kRed), 3));
    // The band is added last because it covers the top of the three tassels at y = 96 and the base
    // of the spearhead at 98.
    s.push_back(Inked(RoundedRect({57, 92}, {71, 100}, 3, kGold), 3));
    return Diagonal(MoveAll(s, {0, -6}));
}

Shapes LightningBolt() {
    // This outline is concave, with (62, 72) and (68, 82) as the inner corners of the zigzag, so
    // the order of the points matters.
    const std::vector<Vec2> bolt{{78, 142}, {36, 72}, {62, 72}, {46, 0}, {94, 82}, {68, 82}};
    Shapes s{Glow({64, 70}, 64, Rgb(0xFFE14A), 0.45f), Inked(Polygon(bolt, Shade({40, 140}, {90, 0}, Rgb(0xFFF8C0), Rgb(0xFFB61F))))};
    s.push_back(Polygon({{74, 132}, {46, 78}, {56, 78}}, WithAlpha(kWhite, 0.6f)));
    return Diagonal(ScaleAll(s, 0.9f, kWeaponCentre));
}

Shapes Katana() {
    Shapes s;
    AddGrip(s, {64, 4}, {64, 44}, 12, Rgb(0x2C2A44), Rgb(0xF2F2F8), 4);
    s.push_back(Inked(Polygon({{58, 48}, {70, 48}, {74, 112}, {70, 142}, {60, 118}}, SteelPaint({58, 0}, {74, 0}))));
    s.push_back(Capsule({62, 56}, {66, 118}, 2.5f, WithAlpha(kWhite, 0.8f)).Atop());
    // The grip stops at y = 44 and the blade starts at 48. The guard, from 42 to 52, bridges that
    // gap.
    s.push_back(Inked(Ellipse({64, 47}, {16, 5}, GoldPaint({0, 52}, {0, 42})), 4));
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes PlasmaStar() {
    constexpr Color neon = Rgb(0xFF4FD8);
    // The neon star points along the diagonals and the cyan one on top along the axes. Together
    // they show eight points, four long and four short.
    Shapes s{Glow({64, 64}, 64, neon, 0.5f),
             Star({64, 64}, 58, 16, 4, Rgb(0x7CF3FF), 45.0f).Blurred(8),
             Inked(Star({64, 64}, 54, 14, 4, Shade({20, 110}, {108, 18}, Rgb(0xFFC8F5), neon), 45.0f), 4),
             Star({64, 64}, 40, 10, 4, WithAlpha(Rgb(0x7CF3FF), 0.8f), 0.0f),
             Circle({64, 64}, 10, kWhite).Blurred(3)};
    return s;
}

Shapes Guitar() {
    constexpr Color body = Rgb(0xF5424F);
    Shapes s;
    s.push_back(Inked(Capsule({64, 70}, {64, 122}, 10, Rgb(0x6E3A1A))));
    s.push_back(Inked(RoundedRect({54, 118}, {74, 142}, 5, Rgb(0x3A2A24))));
    // The circles overlap between y 50 and 66 to form the waist. They come after the neck, whose
    // lower end at y = 70 disappears under the body, and before the strings, which cross both.
    AddMerged(s, {Circle({64, 36}, 30, Shade({0, 70}, {0, 6}, Rgb(0xFF8A8A), body)), Circle({64, 72}, 22, Shade({0, 94}, {0, 50}, Rgb(0xFF9A9A), body))});
    s.push_back(Inked(Circle({64, 50}, 9, kInk), 2));
    s.push_back(Inked(RoundedRect({52, 22}, {76, 28}, 2, Rgb(0x3A2A24)), 2));
    for (float x : {61.0f, 64.0f, 67.0f}) s.push_back(Capsule({x, 25}, {x, 122}, 1.2f, WithAlpha(kWhite, 0.9f)));
    s.push_back(Ellipse({48, 50}, {7, 12}, WithAlpha(kWhite, 0.4f)).Rotated(20));
    return Diagonal(MoveAll(s, {0, -6}));
}

Shapes MiniRocket() {
    Shapes s;
    s.push_back(Circle({64, 18}, 20, RadialGradient({64, 18}, 20, Rgb(0xFFE680, 0.95f), Rgb(0xFF6A1A, 0.0f))).Scaled({0.7f, 1.3f}));
    for (float side : {-1.0f, 1.0f})
        s.push_back(Inked(Polygon({{64 + side * 14, 60}, {64 + side * 30, 30}, {64 + side * 14, 34}}, kRed)));
    s.push_back(Inked(Ellipse({64, 74}, {18, 48}, Shade({46, 0}, {82, 0}, Rgb(0xFFFFFF), Rgb(0xB8C4E6)))));
    // The nose is the body's own ellipse moved up by 60, kept just where it overlaps what is
    // already there. The body spans y 26 to 122 and the copy 86 to 182, so red shows from 86
    // upwards with a curved lower edge. The window has to follow, since it begins at y = 75 and
    // crosses that edge.
    s.push_back(Ellipse({64, 74}, {18, 48}, kRed).Moved({0, 60}).Atop());
    s.push_back(Inked(Circle({64, 84}, 9, Shade({0, 94}, {0, 74}, Rgb(0x8AF7FF), Rgb(0x2F86F5))), 4));
    s.push_back(Inked(Capsule({64, 34}, {64, 42}, 10, kRed), 4));
    return Diagonal(MoveAll(s, {0, -4}));
}

Shapes SawBlade() {
    Shapes s{Inked(Star({64, 64}, 60, 48, 16, SteelPaint({20, 120}, {108, 8}))),
             Ring({64, 64}, 30, 44, WithAlpha(kSteelDark, 0.35f)).Atop(),
             Arc({64, 64}, 44, 50, 100, 170, WithAlpha(kWhite, 0.7f)),
             Inked(Circle({64, 64}, 16, Rgb(0xFFB61F)), 4),
             Circle({64, 64}, 7, kWhite).Erase()};
    for (int i = 0; i < 4; ++i) {
        // Bolts sit on the diagonals at 45, 135, 225 and 315 degrees, the first near (85.2, 85.2).
        // They reach in to radius 26, well clear of the hub at 16, so adding them after the hole
        // is cut does no harm.
        const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        s.push_back(Inked(Circle(Vec2(64, 64) + 30.0f * Vec2(std::cos(a), std::sin(a)), 4, kSteelLight), 2));
    }
    return s;
}
}  // namespace

void AddWeaponSprites33To48(SpriteLibrary& library) {
    // Numbers follow this order: Sai is 33, Katana, twelfth, is 44 and SawBlade is 48. To change
    // how a weapon looks, edit its function; moving its entry changes the number it is registered
    // under.
    const Shapes weapons[] = {Sai(), BattleAxe(), MorningStar(), FlamingStar(), Lollipop(), GiantKey(), Scythe(), CrystalShard(),
                              TennisRacket(), Spear(), LightningBolt(), Katana(), PlasmaStar(), Guitar(), MiniRocket(), SawBlade()};
    int number = 33;
    for (const Shapes& w : weapons) library.Add(WeaponRecipe(number++, w));
}

}  // namespace pt
