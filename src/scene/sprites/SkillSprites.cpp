// The gem side of the menus: the top menu's four tabs, the skill icons (a bought face and
// a greyed one each), the gem-marked button faces, the selection frame of an equipped
// skill, the reset panel's gem burst and the planet defence layers drawn around the planet.
#include <cmath>
#include <string>
#include <utility>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// Centre of the 128-pixel box. The badge, the planet, the star and the glyph scaling in Tab all
// work from it, so they stay lined up only while Icon keeps its 128 by 128 size.
constexpr Vec2 kMid{64, 64};
constexpr Color kGemTop = Rgb(0x9FF6FF);
constexpr Color kGemBottom = Rgb(0x8A4DFF);

SpriteRecipe Icon(std::string name, Shapes shapes) {
    return {.name = std::move(name), .width = 128, .height = 128, .worldSize = {0.5f, 0.5f}, .shapes = std::move(shapes)};
}

// A small cut gem, as on the gem counter.
void AddCutGem(Shapes& s, Vec2 at, float size) {
    // The outline below reaches 52 units to each side, so `size` is the gem's half-width in
    // pixels. With size 30, k is about 0.577 and the gem spans 60 pixels across, from about 24
    // above `at` to 30 below it.
    const float k = size / 52.0f;
    auto p = [&](float x, float y) { return at + Vec2(x, y) * k; };
    const std::vector<Vec2> outline{p(-26, 42), p(26, 42), p(52, 16), p(0, -52), p(-52, 16)};
    s.push_back(Polygon(outline, LinearGradient(p(0, 42), p(0, -52), kGemTop, kGemBottom)));
    s.push_back(Polygon({p(-26, 42), p(26, 42), p(36, 16), p(-36, 16)}, WithAlpha(kWhite, 0.38f)).Atop());
    s.push_back(Polygon({p(36, 16), p(52, 16), p(0, -52)}, WithAlpha(kInk, 0.25f)).Atop());
    // Drawn last so the line covers the edges of the facets. Its width is not multiplied by k, so
    // a small gem has a relatively heavier outline than a big one.
    s.push_back(Polygon(outline, kWhite).StrokeOnly(4.0f, kInk));
}

// ---- the top menu's tabs --------------------------------------------------------------

// A rounded tile: bright and lifted when its tab is selected, dim when not.
Shapes Tile(bool selected, Color rim) {
    const Color top = selected ? Rgb(0x5B6CE6) : Rgb(0x2A3170);
    const Color bottom = selected ? Rgb(0x2F3AA8) : Rgb(0x161B48);
    // The y axis points up, so a gradient from 122 to 6 puts `top` at the upper edge. `rim` is
    // used only on a selected tile; an unselected one has its own fixed, thinner outline.
    Shapes s{RoundedRect({6, 6}, {122, 122}, 28, LinearGradient({0, 122}, {0, 6}, top, bottom))
                 .Outline(selected ? 6.0f : 4.0f, selected ? rim : Rgb(0x3F4A9A))};
    if (selected) s.push_back(RoundedRect({16, 92}, {112, 112}, 10, WithAlpha(kWhite, 0.22f)));
    return s;
}

Shapes SwordGlyph() {
    Shapes s;
    s.push_back(Inked(Polygon({{60, 104}, {68, 104}, {70, 50}, {58, 50}}, SteelPaint({58, 104}, {70, 50}))));
    s.push_back(Inked(RoundedRect({42, 42}, {86, 52}, 4, kGold)));
    s.push_back(Inked(RoundedRect({59, 20}, {69, 42}, 3, kGrip)));
    s.push_back(Inked(Circle({64, 18}, 6, kGold), 3));
    return s;
}

Shapes ShieldGlyph(Color light, Color dark) {
    Shapes s;
    s.push_back(Inked(Polygon({{30, 100}, {98, 100}, {94, 56}, {64, 22}, {34, 56}}, Shade({0, 100}, {0, 22}, light, dark))));
    s.push_back(Polygon({{40, 92}, {64, 92}, {64, 32}, {40, 58}}, WithAlpha(kWhite, 0.25f)).Atop());
    return s;
}

// The disc ends at radius 28 and the ring covers 36 to 46. Glyph relies on both numbers: the crust
// band fits into the gap between them, and the additional sky rings start at 48, clear of this
// ring.
Shapes PlanetGlyph(Color ring) {
    Shapes s;
    s.push_back(Ring(kMid, 36, 46, WithAlpha(ring, 0.85f)));
    s.push_back(Inked(Circle(kMid, 28, RadialGradient({54, 76}, 44, Rgb(0x9CF0B0), Rgb(0x1E7A4E)))));
    s.push_back(Ellipse({54, 76}, {9, 5}, WithAlpha(kWhite, 0.6f)).Rotated(30));
    return s;
}

Shapes StarGlyph() {
    Shapes s;
    s.push_back(Inked(Star(kMid, 40, 18, 5, Shade({0, 104}, {0, 24}, kGoldLight, kGoldDark))));
    s.push_back(Circle({56, 74}, 6, WithAlpha(kWhite, 0.7f)));
    return s;
}

// Takes the glyph by value because it is rescaled, and perhaps dimmed, before it is laid over the
// tile. The two states of a tab differ in name only by the "_selected" ending.
SpriteRecipe Tab(const std::string& name, bool selected, Shapes glyph) {
    Shapes s = Tile(selected, Rgb(0xFFE27A));
    // Scaling about the centre keeps the picture in the middle while leaving a margin to the
    // tile's rim: a point at x = 30 moves to 64 + 0.8 * (30 - 64) = 36.8.
    Shapes g = ScaleAll(std::move(glyph), 0.8f, kMid);
    // Opacity is multiplied rather than set, so a shape that is already translucent stays fainter
    // than its neighbours. The tile is left out, as it has its own dim colours.
    if (!selected)
        for (Shape& shape : g) shape.opacity *= 0.55f;
    s.insert(s.end(), g.begin(), g.end());
    return Icon(name + (selected ? "_selected" : ""), std::move(s));
}

// ---- the skill icons ------------------------------------------------------------------

// A round badge in the skill's colour under its picture.
Shapes Badge(Color light, Color dark) {
    // Radius 58 leaves 6 pixels to the box's edge, enough for the 5-pixel ink line even if all of
    // it lay outside the circle.
    return {Inked(Circle(kMid, 58, Shade({0, 122}, {0, 6}, light, dark))), Circle(kMid, 50, kWhite).StrokeOnly(3, WithAlpha(kWhite, 0.35f))};
}

Shapes CoinGlyph(Vec2 at, float r) {
    Shapes s;
    s.push_back(Inked(Circle(at, r, Shade(at + Vec2(0, r), at - Vec2(0, r), kGoldLight, kGoldDark)), 4));
    s.push_back(Circle(at, r * 0.62f, kWhite).StrokeOnly(3, WithAlpha(kGoldDark, 0.8f)));
    return s;
}

// Picks the picture by comparing `stem` with each known name in turn. A stem that matches nothing
// falls to the last branch, which is how "UltimateDefAddOn" gets its picture, so a new row in
// kSkillArt needs its own branch here to look different. Shapes pushed later lie over earlier
// ones.
Shapes Glyph(std::string_view stem) {
    Shapes s;
    auto add = [&s](Shapes more) { s.insert(s.end(), more.begin(), more.end()); };
    if (stem == "DMGMult") {
        add(SwordGlyph());
        s.push_back(Inked(Polygon({{86, 96}, {98, 84}, {110, 96}, {98, 108}}, kRed), 3));
    } else if (stem == "CoinMult") {
        add(CoinGlyph({52, 50}, 22));
        // The centres are about 35 pixels apart and the radii add up to 44, so this coin overlaps
        // the first one and, being added second, lies in front.
        add(CoinGlyph({76, 76}, 22));
    } else if (stem == "CoinObstacles") {
        add(ShieldGlyph(Rgb(0xC8CCDA), Rgb(0x6E7BA8)));
        add(CoinGlyph({88, 40}, 18));
    } else if (stem == "WeaponCost") {
        s.push_back(Inked(Polygon({{30, 64}, {56, 98}, {100, 98}, {100, 30}, {56, 30}}, Shade({0, 98}, {0, 30}, Rgb(0xFFD36A), Rgb(0xFF961F)))));
        s.push_back(Inked(Circle({50, 64}, 8, kWhite), 3));
        s.push_back(Capsule({66, 48}, {88, 80}, 6, kInk));
    } else if (stem == "BindBreaker") {
        s.push_back(Inked(Ring({48, 70}, 12, 22, SteelPaint({26, 92}, {70, 48}))));
        s.push_back(Inked(Ring({82, 56}, 12, 22, SteelPaint({60, 78}, {104, 34}))));
        s.push_back(Capsule({60, 40}, {72, 90}, 5, Rgb(0xFFF3A0)));
    } else if (stem == "ShadowPartner") {
        // The dark figure has the same sizes as the coloured one but stands 20 pixels to the
        // right. It must be added first, or it would cover the figure it stands behind.
        s.push_back(Circle({74, 80}, 18, WithAlpha(kInk, 0.7f)));
        s.push_back(Ellipse({74, 40}, {26, 22}, WithAlpha(kInk, 0.7f)));
        s.push_back(Inked(Circle({54, 80}, 18, Rgb(0x9A8CFF))));
        s.push_back(Inked(Ellipse({54, 40}, {26, 22}, Rgb(0x6A5CE0))));
    } else if (stem == "YellowShield") {
        add(ShieldGlyph(Rgb(0xFFF0A0), Rgb(0xE0A000)));
    } else if (stem == "BlueShield") {
        add(ShieldGlyph(Rgb(0x9FDCFF), Rgb(0x2F6FD5)));
    } else if (stem == "YellowShieldOrb" || stem == "BlueShieldOrb") {
        // Both orbs share one drawing, and this flag only selects colours. Any stem let into this
        // branch other than the yellow one is drawn blue.
        const bool yellow = stem == "YellowShieldOrb";
        // The two half rings run from 20 to 160 and from 200 to 340 degrees, which leaves a
        // 40-degree opening between them at either end.
        s.push_back(Inked(Arc(kMid, 30, 44, 20, 160, yellow ? Rgb(0xFFD84A) : Rgb(0x5AB0FF))));
        s.push_back(Inked(Arc(kMid, 30, 44, 200, 340, yellow ? Rgb(0xE0A000) : Rgb(0x2F6FD5))));
        s.push_back(Inked(Circle(kMid, 16, RadialGradient({58, 70}, 22, kWhite, yellow ? Rgb(0xFFB000) : Rgb(0x2F86F5)))));
    } else if (stem == "DarkAura") {
        s.push_back(Glow(kMid, 52, Rgb(0xB04DFF), 0.8f));
        s.push_back(Inked(Circle(kMid, 24, RadialGradient({58, 72}, 30, Rgb(0x6A2CA0), Rgb(0x1A0830)))));
        s.push_back(Ring(kMid, 32, 36, WithAlpha(Rgb(0xE0A0FF), 0.8f)));
    } else if (stem == "PlanetDefCrust") {
        add(PlanetGlyph(Rgb(0xB07A4A)));
        // Added after the planet, so it lies over the disc's inked edge at radius 28 and stops at
        // 34, just short of the ring that starts at 36.
        s.push_back(Ring(kMid, 28, 34, Rgb(0x8A5A30)));
    } else if (stem == "Troposphere") {
        add(PlanetGlyph(Rgb(0x9FE8FF)));
    } else if (stem == "Stratosphere") {
        add(PlanetGlyph(Rgb(0x7CA8FF)));
        s.push_back(Ring(kMid, 48, 52, WithAlpha(Rgb(0x9FE8FF), 0.7f)));
    } else if (stem == "Mesosphere") {
        add(PlanetGlyph(Rgb(0xB08CFF)));
        // The rings show the order of the layers: one for the troposphere, two for the
        // stratosphere and three here. The outermost ends at 57, still inside the badge's radius
        // of 58.
        s.push_back(Ring(kMid, 48, 52, WithAlpha(Rgb(0x7CA8FF), 0.7f)));
        s.push_back(Ring(kMid, 54, 57, WithAlpha(Rgb(0x9FE8FF), 0.6f)));
    } else if (stem == "UltimateDef") {
        add(PlanetGlyph(Rgb(0xFFD84A)));
        s.push_back(Arc(kMid, 46, 54, 10, 170, Shade({0, 118}, {0, 64}, kGoldLight, kGoldDark)).Outline(3, kInk));
    } else {  // the ultimate defence's add-on
        add(PlanetGlyph(Rgb(0xFFD84A)));
        // Scaling about (100, 100) instead of the centre also moves the star: its middle goes from
        // 64 to 100 + 0.45 * (64 - 100) = 83.8 on both axes, and its radius shrinks from 40 to 18.
        // It ends up small, at the planet's upper right.
        add(ScaleAll(StarGlyph(), 0.45f, {100, 100}));
    }
    return s;
}

// One skill's look. `stem` does double duty: Glyph chooses the picture by it and SkillIcon builds
// the sprite's name from it, so changing it here alone affects both. The colours are only those of
// the round badge.
struct SkillArt {
    std::string_view stem;
    Color light, dark;
};
// AddSkillSprites makes two sprites from each row, so these 17 rows give 34 icons.
constexpr SkillArt kSkillArt[] = {
    {"DMGMult", Rgb(0xFF8A8A), Rgb(0x9A1C30)},       {"CoinMult", Rgb(0xFFE27A), Rgb(0xB86A00)},
    {"CoinObstacles", Rgb(0xB8F0A0), Rgb(0x2A8A4A)}, {"WeaponCost", Rgb(0xFFC08A), Rgb(0xA8501A)},
    {"BindBreaker", Rgb(0xC8CCDA), Rgb(0x4E5478)},   {"ShadowPartner", Rgb(0xB0A0FF), Rgb(0x3A2A90)},
    {"YellowShield", Rgb(0xFFF3B0), Rgb(0xC08A00)},  {"BlueShield", Rgb(0xA8E0FF), Rgb(0x1F55B0)},
    {"YellowShieldOrb", Rgb(0xFFE9A0), Rgb(0xA87400)}, {"BlueShieldOrb", Rgb(0x9FD0FF), Rgb(0x1B45A0)},
    {"DarkAura", Rgb(0xD0A0FF), Rgb(0x40106A)},      {"PlanetDefCrust", Rgb(0xE8C090), Rgb(0x7A4A20)},
    {"Troposphere", Rgb(0xB0F0FF), Rgb(0x1F7AA0)},   {"Stratosphere", Rgb(0x9FC0FF), Rgb(0x2040A0)},
    {"Mesosphere", Rgb(0xC8B0FF), Rgb(0x4A2AA0)},    {"UltimateDef", Rgb(0xFFE9A0), Rgb(0xA06A00)},
    {"UltimateDefAddOn", Rgb(0xFFD0A0), Rgb(0xA04A00)},
};

// The same picture drained of colour: a skill not bought yet.
Color Grey(Color c) {
    // A weighted brightness, with green counting most and blue least. The weights add up to 1, so
    // white stays at 1 and black at 0 before the next step.
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Squeezes brightness into 0.1 to 0.8: black ink becomes a dark grey and white highlights a
    // light one, so the icon looks flat but its parts can still be told apart. Alpha is passed on
    // unchanged.
    const float g = l * 0.7f + 0.1f;
    return {g, g, g, c.a};
}
Shapes Greyed(Shapes shapes) {
    for (Shape& s : shapes) {
        // Each gradient stop is converted separately, so light-to-dark shading survives as light
        // grey to dark grey.
        for (ColorStop& stop : s.fill.stops) stop.color = Grey(stop.color);
        s.strokeColor = Grey(s.strokeColor);
    }
    return shapes;
}

// Both faces are built from the same badge and glyph, and the grey one is converted as a whole at
// the end. A change to the drawing therefore reaches both without further work.
SpriteRecipe SkillIcon(const SkillArt& art, bool grey) {
    Shapes s = Badge(art.light, art.dark);
    Shapes g = Glyph(art.stem);
    s.insert(s.end(), g.begin(), g.end());
    if (!grey) AddSparkle(s, {100, 104}, 9, kWhite);
    return Icon("skill_" + std::string(art.stem) + (grey ? "_grey" : ""), grey ? Greyed(std::move(s)) : std::move(s));
}

// ---- buttons, frames and effects -------------------------------------------------------

// A button face with a gem mark on its left, for prices in gems.
SpriteRecipe GemButton(const char* name, Color light, Color base, Color lip, Color outline, bool pressed) {
    constexpr float w = 256, h = 128, lipHeight = 12, corner = 40;
    // Pressing moves the face down without changing its height. Unpressed it spans 16 to 124;
    // pressed it spans 8.8 to 116.8, which is 108 pixels both times. That holds because the 0.6
    // and 0.4 shares of the lip add up to 1.
    const float top = pressed ? h - 4 - lipHeight * 0.6f : h - 4;
    const float bottom = pressed ? 4 + lipHeight * 0.4f : 4 + lipHeight;
    SpriteRecipe r{.name = std::string(name) + (pressed ? "_pressed" : ""), .width = 256, .height = 128};
    // The lip fills the full shape first and the face then covers all but a strip at the bottom:
    // 12 pixels when raised, 4.8 when pressed. The outline comes last to frame both.
    r.shapes = {
        RoundedRect({4, 4}, {w - 4, top}, corner, lip),
        RoundedRect({4, bottom}, {w - 4, top}, corner, LinearGradient({0, top}, {0, bottom}, pressed ? Mix(light, base, 0.35f) : light, base)),
        RoundedRect({18, top - 40}, {w - 18, top - 10}, 15, WithAlpha(kWhite, pressed ? 0.14f : 0.28f)),
        RoundedRect({4, 4}, {w - 4, top}, corner, kWhite).StrokeOnly(5, outline),
    };
    // Centred on the face rather than on the box, so the gem sinks with the button, from y = 70 to
    // y = 62.8.
    AddCutGem(r.shapes, {52, (top + bottom) * 0.5f}, 30);
    return r;
}

// A skill's row: a dark plate with a soft rim, lighter at its top.
SpriteRecipe RowCard() {
    // The 40-pixel slices must contain the rounded corners, which end 34 pixels in. The light
    // strip at y 128 to 146 also lies within the top slice, which begins at 120, so a taller row
    // does not thicken it.
    SpriteRecipe r{.name = "ui_skill_row", .width = 160, .height = 160, .slice = {40, 40, 40, 40}};
    r.shapes = {
        RoundedRect({4, 4}, {156, 156}, 30, LinearGradient({0, 156}, {0, 4}, Rgb(0x323C86), Rgb(0x1C2258))).Outline(4, Rgb(0x4A57B8)),
        RoundedRect({16, 128}, {144, 146}, 9, WithAlpha(kWhite, 0.08f)),
    };
    return r;
}

// The glowing frame around an equipped skill's icon.
SpriteRecipe SelectionBorder() {
    SpriteRecipe r{.name = "ui_skill_border", .width = 160, .height = 160};
    // A wide, faint, blurred stroke makes the glow and a narrow solid one over it makes the frame.
    // Neither is filled, which leaves the middle open for the icon.
    r.shapes = {
        RoundedRect({6, 6}, {154, 154}, 36, kWhite).StrokeOnly(14, WithAlpha(Rgb(0x7CFF9B), 0.35f)).Blurred(6),
        RoundedRect({10, 10}, {150, 150}, 32, kWhite).StrokeOnly(7, Rgb(0x7CFF9B)),
    };
    return r;
}

// A burst of rays behind an icon when it opens, levels up or is mastered.
SpriteRecipe Burst(const char* name, Color colour) {
    SpriteRecipe r{.name = name, .width = 192, .height = 192};
    r.shapes.push_back(Glow({96, 96}, 90, colour, 0.6f));
    // The long rays reach 92 pixels from the centre at 96, so they stay within the 192-pixel box.
    // A smaller, whiter star with 8 points instead of 12 goes over them to brighten the middle.
    r.shapes.push_back(Star({96, 96}, 92, 30, 12, WithAlpha(colour, 0.75f)));
    r.shapes.push_back(Star({96, 96}, 60, 22, 8, WithAlpha(kWhite, 0.8f), 112.5f));
    return r;
}

SpriteRecipe BigGem() {
    SpriteRecipe r{.name = "ui_gem_big", .width = 256, .height = 256};
    r.shapes.push_back(Glow({128, 128}, 126, kGemTop, 0.5f));
    AddCutGem(r.shapes, {128, 128}, 92);
    AddSparkle(r.shapes, {80, 176}, 16, kWhite);
    AddSparkle(r.shapes, {190, 96}, 12, kWhite);
    return r;
}

// ---- the planet defence layers ----------------------------------------------------------

// Each layer is a ring around the planet drawn in a 512-pixel box whose middle is the
// planet's centre, reaching nearly to the box's edge; the scene sizes each box so its ring
// sits at its own height above the ground.
constexpr int kLayerPixels = 512;
// Half of kLayerPixels on each axis; the two must change together or the rings would no longer be
// centred on the planet.
constexpr Vec2 kLayerMid{256, 256};
// Leaves 4 pixels between the outermost ring and the box's edge.
constexpr float kLayerOuter = 252.0f;

SpriteRecipe Layer(const char* name, Shapes shapes) {
    return {.name = name, .width = kLayerPixels, .height = kLayerPixels, .worldSize = {1, 1}, .shapes = std::move(shapes)};
}

// A band of rock and crust plates hugging the planet's surface.
SpriteRecipe Crust() {
    // This dark ring is the base that shows between the plates. They cover 200 to 226, so it also
    // shows as a thin border on both sides.
    Shapes s{Ring(kLayerMid, 196, 228, Rgb(0x7A4A20)).Outline(4, Rgb(0x3A200C))};
    constexpr int kPlates = 18;
    for (int i = 0; i < kPlates; ++i) {
        // Eighteen plates get 20 degrees each and give up 2 at either end: the first covers 2 to
        // 18 degrees and the next 22 to 38, with a 4-degree crack between them.
        const float a = static_cast<float>(i) * 360.0f / kPlates;
        // The gradient is given in the box's coordinates, not the plate's, so the light falls from
        // the top across the whole ring instead of starting afresh on each plate.
        s.push_back(Arc(kLayerMid, 200, 226, a + 2.0f, a + 360.0f / kPlates - 2.0f, Shade({0, 480}, {0, 32}, Rgb(0xE0A870), Rgb(0x9A6030))));
    }
    return Layer("planet_def_crust", std::move(s));
}

// A soft band of air from `innerFraction` of the box's half-width outwards: a glow that
// fades towards space, with a few clouds or streaks in it.
SpriteRecipe Sky(const char* name, float innerFraction, Color colour, int streaks, Color streak) {
    // The fraction is of the half-width 256, not of kLayerOuter: 0.78 gives an inner radius of
    // 199.68. It has to stay below 252 / 256, about 0.98, for the band to have any width.
    const float inner = innerFraction * kLayerMid.x;
    const float outer = kLayerOuter;
    // The gradient is measured from the planet's centre, so the full colour has to be placed at
    // inner / outer, about 0.79 for a fraction of 0.78. A first stop at 0 would spend most of the
    // fade inside the hole, where nothing is drawn.
    Shapes s{Ring(kLayerMid, inner, outer, RadialGradient(kLayerMid, outer, {{inner / outer, WithAlpha(colour, 0.55f)}, {1.0f, WithAlpha(colour, 0.0f)}})),
             Ring(kLayerMid, inner, inner + 4, WithAlpha(colour, 0.9f))};
    for (int i = 0; i < streaks; ++i) {
        // Spreads the streaks evenly, starting at 10 degrees. With 7 of them they begin about 51.4
        // degrees apart and each is 20 degrees long, so more than 18 would overlap. With 0 the
        // loop never runs and nothing is divided.
        const float a = static_cast<float>(i) * 360.0f / static_cast<float>(streaks) + 10.0f;
        const float mid = (inner + outer) * 0.5f;
        s.push_back(Arc(kLayerMid, mid - 4, mid + 4, a, a + 20.0f, WithAlpha(streak, 0.35f)).Blurred(4));
    }
    return Layer(name, std::move(s));
}

// A golden dome of hexagon cells all round the planet.
SpriteRecipe Ultimate() {
    // The stops are fractions of radius 252: the glow is clear at about 227, brightest at about
    // 242 and clear again at 252. The ring's inner radius of 226 therefore cuts off nothing
    // visible.
    Shapes s{Ring(kLayerMid, 226, kLayerOuter, RadialGradient(kLayerMid, kLayerOuter, {{0.9f, WithAlpha(kGold, 0.0f)}, {0.96f, WithAlpha(kGoldLight, 0.8f)}, {1.0f, WithAlpha(kGold, 0.0f)}}))};
    constexpr int kCells = 24;
    for (int i = 0; i < kCells; ++i) {
        // The factor turns degrees into radians, which std::cos and std::sin expect; the Arc calls
        // above take degrees.
        const float a = static_cast<float>(i) * 360.0f / kCells * 0.0174533f;
        // At radius 244 the 8-pixel cells reach out to 252, level with the dome's outer edge, and
        // sit close to the brightest part of its glow.
        const Vec2 at = kLayerMid + Vec2(std::cos(a), std::sin(a)) * 244.0f;
        s.push_back(RegularPolygon(at, 8, 6, kWhite).StrokeOnly(2, WithAlpha(kGoldLight, 0.55f)));
    }
    return Layer("planet_def_ultimate", std::move(s));
}

}  // namespace

// Builds each recipe once and hands it to the library. Tabs, skill icons and gem buttons are added
// in pairs, one sprite per state, so a new one needs both calls.
void AddSkillSprites(SpriteLibrary& library) {
    library.Add(Tab("ui_tab_weapons", false, SwordGlyph()));
    library.Add(Tab("ui_tab_weapons", true, SwordGlyph()));
    library.Add(Tab("ui_tab_weapon_skills", false, ShieldGlyph(Rgb(0xFFF0A0), Rgb(0xE0A000))));
    library.Add(Tab("ui_tab_weapon_skills", true, ShieldGlyph(Rgb(0xFFF0A0), Rgb(0xE0A000))));
    library.Add(Tab("ui_tab_planet_def", false, PlanetGlyph(Rgb(0x9FE8FF))));
    library.Add(Tab("ui_tab_planet_def", true, PlanetGlyph(Rgb(0x9FE8FF))));
    library.Add(Tab("ui_tab_bonus_skills", false, StarGlyph()));
    library.Add(Tab("ui_tab_bonus_skills", true, StarGlyph()));
    for (const SkillArt& art : kSkillArt) {
        library.Add(SkillIcon(art, false));
        library.Add(SkillIcon(art, true));
    }
    for (bool pressed : {false, true}) {
        library.Add(GemButton("ui_button_blue_gem", Rgb(0x7CCBFF), Rgb(0x2F86F5), Rgb(0x1B55B5), Rgb(0x0D2D6E), pressed));
        library.Add(GemButton("ui_button_grey_gem", Rgb(0xC8CCDA), Rgb(0x8A90A8), Rgb(0x5E6480), Rgb(0x2E3248), pressed));
    }
    library.Add(RowCard());
    library.Add(SelectionBorder());
    library.Add(Burst("fx_skill_unlock", Rgb(0x7CFF9B)));
    library.Add(Burst("fx_skill_upgrade", Rgb(0x7CCBFF)));
    library.Add(Burst("fx_skill_mastered", Rgb(0xFFD84A)));
    library.Add(BigGem());
    library.Add(Crust());
    library.Add(Sky("planet_def_troposphere", 0.78f, Rgb(0x9FE8FF), 7, kWhite));
    library.Add(Sky("planet_def_stratosphere", 0.84f, Rgb(0x5A8CFF), 5, Rgb(0xC8E0FF)));
    library.Add(Sky("planet_def_mesosphere", 0.86f, Rgb(0xB06CFF), 9, Rgb(0xFFB0F0)));
    library.Add(Ultimate());
}

}  // namespace pt
