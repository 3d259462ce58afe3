// Weapons 49 to 65: the legendary ones, with glows, gems and bits of the sky in them.
#include <cmath>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// Accent colours shared by the sprites in this file. Some sprites spell out the same values, as
// PhoenixFeather does with 0x7CF3FF, so changing a constant here does not recolour those.
constexpr Color kCyan = Rgb(0x7CF3FF);
constexpr Color kMagenta = Rgb(0xFF4FD8);
constexpr Color kViolet = Rgb(0x9A62FF);

Shapes GoldenWarHammer() {
    Shapes s;
    AddGrip(s, {64, 4}, {64, 92}, 12, kRedDark, kGoldDark, 5);
    s.push_back(Inked(RoundedRect({22, 90}, {106, 128}, 10, GoldPaint({0, 128}, {0, 90}))));
    // Stands directly on the head, whose upper edge is at y = 128.
    s.push_back(Inked(Polygon({{64, 128}, {74, 142}, {54, 142}}, kGold), 4));
    for (float x : {30.0f, 98.0f}) s.push_back(Capsule({x, 96}, {x, 122}, 4, WithAlpha(Rgb(0xA86A00), 0.6f)).Atop());
    // The gem's y of 109 is the middle of the head, which spans 90 to 128.
    AddGem(s, {64, 109}, 10, Rgb(0xFF9196), kRedDark);
    s.push_back(Shine({34, 124}, {56, 124}, 3));
    return Diagonal(ScaleAll(MoveAll(s, {0, -10}), 0.9f, kWeaponCentre));
}

Shapes LaserSword() {
    constexpr Color beam = Rgb(0x4FFF9A);
    Shapes s;
    // The beam is three capsules on one line: a blurred green one 26 wide, a solid one 13 wide and
    // a white core 6 wide. None is inked, because a dark outline would spoil the look of light.
    // Their lower ends at y 56 to 58 are hidden by the hilt and its collar, so the hilt has to
    // come later.
    s.push_back(Capsule({64, 56}, {64, 138}, 26, WithAlpha(beam, 0.45f)).Blurred(10));
    s.push_back(Capsule({64, 56}, {64, 136}, 13, beam));
    s.push_back(Capsule({64, 58}, {64, 134}, 6, kWhite));
    s.push_back(Inked(RoundedRect({54, 8}, {74, 58}, 5, SteelPaint({54, 0}, {74, 0}))));
    // With their round caps the grooves span x 53.5 to 74.5, slightly wider than the hilt at 54 to
    // 74, so Atop trims them.
    for (float y : {18.0f, 28.0f, 38.0f}) s.push_back(Capsule({55, y}, {73, y}, 3, kInk).Atop());
    s.push_back(Inked(RoundedRect({50, 50}, {78, 60}, 3, kSteelDark), 4));
    s.push_back(Inked(Circle({64, 46}, 3, kRed), 2));
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes SnowflakeStar() {
    constexpr Color ice = Rgb(0xC8F4FF);
    Shapes s{Glow({64, 64}, 62, kCyan, 0.4f)};
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(90.0f + 60.0f * static_cast<float>(i));
        // The side vector is dir turned by a quarter circle, so one set of numbers serves six
        // arms. For i = 0, dir is (0, 1) and side is (-1, 0): the arm ends at (64, 116), and its
        // twigs leave (64, 96) for (52, 108) and (76, 108).
        const Vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        const Vec2 c{64, 64};
        s.push_back(Inked(Capsule(c, c + dir * 52.0f, 11, ice), 4));
        s.push_back(Inked(Capsule(c + dir * 32.0f, c + dir * 44.0f + side * 12.0f, 8, ice), 4));
        s.push_back(Inked(Capsule(c + dir * 32.0f, c + dir * 44.0f - side * 12.0f, 8, ice), 4));
    }
    // The white cores need a loop of their own. Added in the first loop, the cores near the centre
    // would be covered by the ink of the arms that follow.
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(90.0f + 60.0f * static_cast<float>(i));
        s.push_back(Capsule({64, 64}, Vec2(64, 64) + 50.0f * Vec2(std::cos(a), std::sin(a)), 5, kWhite));
    }
    // Hides the crowded centre where the arms and cores meet.
    s.push_back(Inked(RegularPolygon({64, 64}, 16, 6, Shade({0, 80}, {0, 48}, kWhite, Rgb(0x5CC8FF))), 4));
    return s;
}

Shapes RubyDagger() {
    Shapes s;
    s.push_back(Inked(Polygon({{52, 58}, {76, 58}, {64, 142}}, Shade({52, 0}, {76, 0}, Rgb(0xFF9196), Rgb(0xC0102A)))));
    // The left half is lightened along the centre line and a smaller facet is added to its right,
    // so that the flat gradient looks like a cut stone.
    s.push_back(Polygon({{64, 142}, {64, 58}, {52, 58}}, WithAlpha(kWhite, 0.3f)).Atop());
    s.push_back(Polygon({{64, 120}, {70, 80}, {64, 70}}, WithAlpha(kWhite, 0.45f)).Atop());
    AddGrip(s, {64, 14}, {64, 52}, 12, Rgb(0x2C2A44), kGoldDark, 3);
    // The guard spans y 52 to 62, covering the end of the grip at 52 and the base of the blade at
    // 58.
    s.push_back(Inked(Polygon({{34, 62}, {46, 52}, {82, 52}, {94, 62}, {82, 58}, {46, 58}}, GoldPaint({0, 62}, {0, 52})), 4));
    s.push_back(Inked(Circle({64, 10}, 9, GoldPaint({56, 18}, {72, 2})), 4));
    AddGem(s, {64, 56}, 6, Rgb(0xFFC8D0), Rgb(0xC0102A));
    return Diagonal(MoveAll(s, {0, -6}));
}

Shapes Comet() {
    Shapes s;
    // The wide ends of both tails start under the head, and the gradients fade to zero alpha
    // towards the far points, so the tails dissolve without an edge. The white tail is narrower,
    // shorter and less blurred, which gives a bright core inside the cyan one.
    s.push_back(Polygon({{86, 96}, {8, 18}, {96, 72}}, LinearGradient({92, 86}, {14, 20}, WithAlpha(kCyan, 0.9f), WithAlpha(kViolet, 0.0f))).Blurred(6));
    s.push_back(Polygon({{86, 92}, {26, 32}, {92, 80}}, LinearGradient({90, 86}, {30, 34}, WithAlpha(kWhite, 0.9f), WithAlpha(kWhite, 0.0f))).Blurred(3));
    s.push_back(Glow({88, 88}, 38, kCyan, 0.6f));
    s.push_back(Inked(Circle({88, 88}, 22, RadialGradient({82, 96}, 30, Rgb(0xFFFFFF), Rgb(0x5CC8FF)))));
    s.push_back(Circle({82, 96}, 6, WithAlpha(kWhite, 0.9f)));
    AddSparkle(s, {36, 92}, 7, kWhite);
    AddSparkle(s, {100, 40}, 6, kWhite);
    return s;
}

Shapes CrescentBlade() {
    Shapes s{Glow({64, 64}, 62, Rgb(0xFFE680), 0.35f),
             Inked(Circle({64, 64}, 54, Shade({20, 110}, {100, 20}, Rgb(0xFFF8D0), Rgb(0xFFB61F)))),
             Circle({86, 78}, 44, kWhite).Erase(),
             Circle({86, 78}, 44, kWhite).StrokeOnly(kLine, kInk).Atop()};
    s.push_back(Arc({64, 64}, 46, 50, 150, 250, WithAlpha(kWhite, 0.8f)).Atop());
    // Sparkles in the opening have to come after the Erase, or it would remove them.
    AddSparkle(s, {88, 80}, 10, Rgb(0xFFF4C0));
    AddSparkle(s, {104, 50}, 6, kWhite);
    return TurnAll(s, 10, kWeaponCentre);
}

Shapes RayGun() {
    Shapes s;
    s.push_back(Inked(Polygon({{40, 64}, {60, 64}, {56, 20}, {36, 16}}, Rgb(0x3A3D5A))));
    s.push_back(Inked(Ellipse({70, 72}, {40, 18}, SteelPaint({0, 90}, {0, 54}))));
    // The coils are 20 units tall to either side of the axis, while the barrel is at most 18 and
    // about 12.9 at x = 98. They are left unclipped so that they stand out around it.
    for (float x : {74.0f, 86.0f, 98.0f}) s.push_back(Inked(Ellipse({x, 72}, {4, 20}, kMagenta), 3));
    s.push_back(Inked(Capsule({104, 72}, {118, 72}, 10, kSteelDark), 4));
    s.push_back(Glow({120, 72}, 12, kCyan, 0.9f));
    s.push_back(Inked(Circle({44, 84}, 10, Shade({0, 94}, {0, 74}, Rgb(0xC8FF6A), Rgb(0x36C25A))), 4));
    s.push_back(Shine({40, 80}, {92, 84}, 4, 0.7f));
    // The move comes before the turn, so the 4 unit shift is turned by 30 degrees too and runs
    // along the barrel.
    return TurnAll(MoveAll(s, {-4, 0}), 30, kWeaponCentre);
}

Shapes DragonFang() {
    constexpr Color ivory = Rgb(0xFFF4DC);
    Shapes s;
    s.push_back(Inked(Polygon({{44, 30}, {84, 30}, {92, 70}, {84, 104}, {60, 136}, {70, 100}, {62, 64}}, Shade({40, 0}, {92, 0}, ivory, Rgb(0xD8BC8A)))));
    s.push_back(Capsule({72, 40}, {80, 92}, 4, WithAlpha(kWhite, 0.7f)).Atop());
    // The gold cap reaches y = 34 and covers the flat base of the fang at y = 30. The cords added
    // afterwards hang from its lower edge at 16.
    s.push_back(Inked(RoundedRect({38, 16}, {90, 34}, 6, GoldPaint({0, 34}, {0, 16}))));
    AddGem(s, {64, 25}, 7, Rgb(0xBDF5A0), Rgb(0x1E8A3E));
    s.push_back(Inked(Capsule({50, 16}, {46, 0}, 8, kRedDark), 3));
    s.push_back(Inked(Capsule({78, 16}, {82, 0}, 8, kRedDark), 3));
    return Diagonal(MoveAll(s, {0, -4}));
}

Shapes CosmicTrident() {
    Shapes s;
    // Placed first, this wide blurred capsule glows behind the prongs.
    s.push_back(Capsule({64, 108}, {64, 140}, 60, WithAlpha(kViolet, 0.35f)).Blurred(14));
    s.push_back(Inked(Capsule({64, 0}, {64, 96}, 10, Shade({58, 0}, {70, 0}, Rgb(0x5A4CFF), Rgb(0x2A1F7A)))));
    s.push_back(Inked(Arc({64, 110}, 18, 28, 180, 360, Shade({0, 110}, {0, 82}, kCyan, kViolet))));
    // 41 and 87 are 64 minus and plus 23, the middle of the arc's 18 to 28 band. If those radii
    // change, the prongs have to move with them.
    for (float x : {41.0f, 87.0f}) s.push_back(Inked(Polygon({{x - 5, 108}, {x + 5, 108}, {x, 136}}, Shade({0, 136}, {0, 108}, kWhite, kCyan))));
    s.push_back(Inked(Polygon({{57, 94}, {71, 94}, {64, 144}}, Shade({0, 144}, {0, 94}, kWhite, kCyan))));
    AddGem(s, {64, 90}, 8, Rgb(0xFFC8F5), kMagenta);
    AddSparkle(s, {36, 138}, 6, kWhite);
    return Diagonal(ScaleAll(MoveAll(s, {0, -10}), 0.9f, kWeaponCentre));
}

Shapes GoldenBoomerang() {
    Shapes s{Glow({64, 64}, 60, kGold, 0.35f),
             Inked(Polygon({{14, 40}, {34, 26}, {64, 72}, {94, 26}, {114, 40}, {74, 106}, {54, 106}}, GoldPaint({0, 106}, {0, 26})))};
    s.push_back(Polygon({{20, 40}, {34, 32}, {64, 80}, {64, 100}, {56, 100}}, WithAlpha(kWhite, 0.3f)).Atop());
    AddGem(s, {64, 92}, 8, Rgb(0x8AF7FF), Rgb(0x2F86F5));
    AddGem(s, {28, 38}, 5, Rgb(0xFF9196), kRedDark);
    AddGem(s, {100, 38}, 5, Rgb(0xFF9196), kRedDark);
    return s;
}

Shapes RingedPlanet() {
    constexpr Vec2 c{64, 64};
    Shapes s;
    // The ring passes around the planet because it is added in halves: 0 to 180 degrees before the
    // ball, 180 to 360 after it. Both halves need identical radii, scale and turn to line up. The
    // flattening takes the outer radius from 58 to about 18.6 in y and is done before the tilt;
    // the other order would squash the tilted ring along the wrong axis.
    s.push_back(Inked(Arc(c, 44, 58, 0, 180, Shade({0, 80}, {0, 50}, Rgb(0xFFE0A0), Rgb(0xE0913A))).Scaled({1.0f, 0.32f}).Rotated(-20, c)));
    s.push_back(Inked(Circle(c, 36, RadialGradient(c + Vec2(-12, 14), 50, Rgb(0xFFB0D8), Rgb(0xC0389A)))));
    // The bands are 40 units long to either side against a ball radius of 36, so Atop keeps them
    // off the bare background.
    s.push_back(Ellipse(c + Vec2(0, 10), {40, 7}, WithAlpha(Rgb(0xFFFFFF), 0.25f)).Rotated(-20).Atop());
    s.push_back(Ellipse(c + Vec2(0, -12), {40, 6}, WithAlpha(Rgb(0x7A1F6E), 0.35f)).Rotated(-20).Atop());
    s.push_back(Inked(Arc(c, 44, 58, 180, 360, Shade({0, 80}, {0, 50}, Rgb(0xFFE0A0), Rgb(0xE0913A))).Scaled({1.0f, 0.32f}).Rotated(-20, c)));
    s.push_back(Ellipse(c + Vec2(-14, 18), {8, 5}, WithAlpha(kWhite, 0.7f)).Rotated(30));
    return s;
}

Shapes BlackHoleOrb() {
    constexpr Vec2 c{64, 64};
    Shapes s{Glow(c, 64, kViolet, 0.6f),
             Ring(c, 30, 58, RadialGradient(c, 58, {{0.5f, Rgb(0xFFE680)}, {0.7f, Rgb(0xFF4FD8)}, {1.0f, WithAlpha(kViolet, 0.0f)}}))
                 .Scaled({1.0f, 0.45f})
                 .Rotated(-25, c)};
    // Stays nearly black up to 0.6 of the radius, which is 18, then lightens to violet at the
    // edge.
    s.push_back(Inked(Circle(c, 30, RadialGradient(c, 30, {{0.6f, Rgb(0x05030C)}, {1.0f, Rgb(0x3A1F6E)}})), 4));
    s.push_back(Ring(c, 30, 34, Rgb(0xFFF4C0)).Blurred(2));
    s.push_back(Arc(c, 30, 58, 180, 360, RadialGradient(c, 58, {{0.5f, Rgb(0xFFF4C0)}, {0.7f, Rgb(0xFF4FD8)}, {1.0f, WithAlpha(kViolet, 0.0f)}}))
                    .Scaled({1.0f, 0.45f})
                    .Rotated(-25, c));
    AddSparkle(s, {104, 104}, 7, kWhite);
    return s;
}

Shapes PhoenixFeather() {
    Shapes s{Glow({64, 80}, 60, Rgb(0xFF8A1F), 0.45f)};
    s.push_back(Inked(Ellipse({64, 84}, {24, 56}, Shade({0, 140}, {0, 30}, Rgb(0xFFE680), Rgb(0xF5424F)))));
    // Five pairs of notches, 14 apart from y = 56 to 112, turn the smooth ellipse into barbs. The
    // right ones are 4 units higher than the left, so the sides do not mirror each other. They
    // reach in to x = 52 and 76, short of the eye, which spans 54 to 74.
    for (int i = 0; i < 5; ++i) {
        const float y = 56.0f + static_cast<float>(i) * 14.0f;
        s.push_back(Polygon({{40, y - 14}, {52, y}, {40, y + 2}}, kWhite).Erase());
        s.push_back(Polygon({{88, y - 10}, {76, y + 4}, {88, y + 6}}, kWhite).Erase());
    }
    s.push_back(Ellipse({64, 108}, {10, 20}, WithAlpha(Rgb(0x7CF3FF), 0.8f)).Atop());
    s.push_back(Ellipse({64, 110}, {5, 10}, Rgb(0x2F86F5)).Atop());
    s.push_back(Inked(Capsule({64, 6}, {64, 120}, 5, Rgb(0xFFF4C0)), 3));
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes CrystalChakram() {
    constexpr Vec2 c{64, 64};
    Shapes s{Glow(c, 64, kCyan, 0.45f), Inked(Star(c, 60, 40, 6, Shade({20, 120}, {108, 8}, Rgb(0xE0FCFF), Rgb(0x3A8AFF)), 90.0f))};
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(90.0f + 60.0f * static_cast<float>(i));
        // Lightens one half of each point: the triangle runs from the centre to a tip at radius 60
        // and on to the next notch at radius 40. The 0.52 is in radians, about 30 degrees, or half
        // the 60 degree step between tips. The 90 degree start has to match the turn of the star
        // above.
        s.push_back(Polygon({c, c + 60.0f * Vec2(std::cos(a), std::sin(a)), c + 40.0f * Vec2(std::cos(a + 0.52f), std::sin(a + 0.52f))},
                            WithAlpha(kWhite, 0.3f)).Atop());
    }
    s.push_back(Inked(Ring(c, 20, 28, Shade({0, 92}, {0, 36}, Rgb(0xFFC8F5), kMagenta)), 4));
    // Opens the middle at the inner radius of the ring. It comes after the facets, which all start
    // from the centre and would otherwise fill it.
    s.push_back(Circle(c, 20, kWhite).Erase());
    AddSparkle(s, {38, 102}, 8, kWhite);
    return s;
}

Shapes StarSword() {
    Shapes s;
    s.push_back(Capsule({64, 50}, {64, 136}, 30, WithAlpha(Rgb(0x5A4CFF), 0.45f)).Blurred(10));
    s.push_back(Inked(Polygon({{54, 48}, {74, 48}, {74, 122}, {64, 144}, {54, 122}}, Shade({0, 140}, {0, 48}, Rgb(0x2A1F7A), Rgb(0x5A4CFF)))));
    // Five small stars wander from side to side up the blade, none on the centre line, so the dark
    // steel looks like a night sky.
    for (Vec2 p : {Vec2(60, 64), Vec2(68, 82), Vec2(60, 100), Vec2(67, 118), Vec2(62, 132)}) s.push_back(Circle(p, 2.2f, kWhite).Atop());
    s.push_back(Capsule({57, 54}, {57, 120}, 3, WithAlpha(kCyan, 0.8f)).Atop());
    AddGrip(s, {64, 14}, {64, 44}, 12, kViolet, Rgb(0x3A1F7A), 3);
    // The middle of the guard spans y 40 to 56 and covers both the end of the grip at 44 and the
    // start of the blade at 48.
    s.push_back(Inked(Polygon({{30, 50}, {64, 40}, {98, 50}, {64, 56}}, GoldPaint({0, 56}, {0, 40})), 4));
    s.push_back(Inked(Star({64, 10}, 14, 6, 5, GoldPaint({50, 24}, {78, 0})), 4));
    AddGem(s, {64, 48}, 6, Rgb(0xFFC8F5), kMagenta);
    return Diagonal(MoveAll(s, {0, -8}));
}

Shapes GalaxyStar() {
    constexpr Vec2 c{64, 64};
    Shapes s{Glow(c, 64, kMagenta, 0.45f),
             Inked(Star(c, 60, 22, 4, RadialGradient(c, 60, {{0.0f, Rgb(0xFFFFFF)}, {0.25f, Rgb(0xFF8AE8)}, {0.6f, Rgb(0x7A3FD6)}, {1.0f, Rgb(0x1B2A80)}}), 30.0f)),
             Inked(Star(c, 40, 14, 4, RadialGradient(c, 40, {{0.0f, Rgb(0xFFFFFF)}, {0.4f, kCyan}, {1.0f, Rgb(0x2F6BFF)}}), 75.0f), 4)};
    for (Vec2 p : {Vec2(30, 80), Vec2(96, 50), Vec2(74, 102), Vec2(52, 28), Vec2(84, 76), Vec2(44, 52)}) s.push_back(Circle(p, 1.8f, kWhite).Atop());
    s.push_back(Circle(c, 7, kWhite).Blurred(3));
    return s;
}

Shapes RainbowStar() {
    constexpr Vec2 c{64, 64};
    Shapes s{Glow(c, 64, Rgb(0xFFF4C0), 0.7f)};
    s.push_back(Star(c, 62, 30, 5, kWhite, 90.0f).Blurred(6).Alpha(0.7f));
    // Five colours at equal steps of 0.25 run along one diagonal across the whole star, so a
    // point's colour depends on where it lies. The blurred star behind and the pale one in front
    // share the 90 degree turn, which keeps their points aligned.
    s.push_back(Inked(Star(c, 56, 24, 5,
                           LinearGradient({20, 110}, {108, 18},
                                          {{0.0f, Rgb(0xFF5F7A)}, {0.25f, Rgb(0xFFD54A)}, {0.5f, Rgb(0x6AF27E)}, {0.75f, Rgb(0x5CC8FF)}, {1.0f, Rgb(0xB86AFF)}}),
                           90.0f)));
    s.push_back(Star(c + Vec2(0, 3), 30, 13, 5, WithAlpha(kWhite, 0.55f), 90.0f));
    AddGem(s, c, 9, kWhite, Rgb(0x5CC8FF));
    AddSparkle(s, {22, 104}, 9, kWhite);
    AddSparkle(s, {106, 98}, 7, kWhite);
    AddSparkle(s, {100, 20}, 6, kWhite);
    return s;
}
}  // namespace

void AddWeaponSprites49To65(SpriteLibrary& library) {
    // Seventeen entries here, one more than in the other lists: GoldenWarHammer is 49,
    // BlackHoleOrb, twelfth, is 60 and RainbowStar is 65. The number is passed on before it is
    // increased, so the starting value belongs to the first entry.
    const Shapes weapons[] = {GoldenWarHammer(), LaserSword(), SnowflakeStar(), RubyDagger(), Comet(), CrescentBlade(),
                              RayGun(), DragonFang(), CosmicTrident(), GoldenBoomerang(), RingedPlanet(), BlackHoleOrb(),
                              PhoenixFeather(), CrystalChakram(), StarSword(), GalaxyStar(), RainbowStar()};
    int number = 49;
    for (const Shapes& w : weapons) library.Add(WeaponRecipe(number++, w));
}

}  // namespace pt
