// Battle effects: what flies off a hit (stars, sparks, shield shards, coins, gems), the
// hit ring, the blast and embers of a win, dust and exhaust sparks under the hero, and
// the enemy's rocket and exhaust flame.
#include <string>
#include <utility>
#include <vector>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// Builds the battle effect sprites and adds them to the library under fixed names. Effect packs
// name, canvas, world size and a finished shape list into a recipe; it takes the list by value and
// moves it in, so callers can pass either a braced list or one built step by step. Shapes run from
// back to front in canvas pixels with y upwards: soft glows first, solid forms next, highlights
// last. Soft edges come from gradients that end in zero alpha, so the colour fades out instead of
// stopping at a line.
SpriteRecipe Effect(const char* name, int width, int height, Vec2 worldSize, Shapes shapes) {
    return {.name = name, .width = width, .height = height, .worldSize = worldSize, .shapes = std::move(shapes)};
}

SpriteRecipe HitStar() {
    // Vec2 with a single number makes the sprite square in the world, to match its square canvas.
    return Effect("fx_star", 64, 64, Vec2(0.3f),
                  {Glow({32, 32}, 32, Rgb(0xFFE680), 0.5f), Inked(Star({32, 32}, 27, 12, 5, GoldPaint({16, 56}, {48, 8})), 4),
                   Star({32, 34}, 12, 5, 5, Rgb(0xFFF8D0))});
}

SpriteRecipe Spark() {
    // Two four-pointed stars, the smaller white one turned by 45 degrees against the larger, so
    // that its points fall between the others and give eight rays.
    return Effect("fx_spark", 64, 64, Vec2(0.25f),
                  {Glow({32, 32}, 30, Rgb(0xFFC21F), 0.6f), Star({32, 32}, 30, 4, 4, Rgb(0xFFE680), 90.0f),
                   Star({32, 32}, 18, 3, 4, kWhite, 45.0f), Circle({32, 32}, 5, kWhite)});
}

SpriteRecipe ShieldShard(const char* name, Color light, Color dark) {
    // The outline is uneven on purpose of the shape: no two sides match, so it reads as a broken
    // piece. Light falls from the upper left, where the pale facet also lies. Only the two colours
    // and the name differ between shards.
    return Effect(name, 48, 48, Vec2(0.22f),
                  {Inked(Polygon({{6, 14}, {30, 4}, {44, 24}, {22, 44}}, Shade({10, 40}, {40, 8}, light, dark)), 4),
                   Polygon({{10, 16}, {28, 10}, {22, 30}}, WithAlpha(kWhite, 0.5f))});
}

SpriteRecipe HitRing() {
    // Thin, since the battle grows it to several times its size.
    return Effect("fx_hit_ring", 128, 128, Vec2(0.3f),
                  {Ring({64, 64}, 50, 62, RadialGradient({64, 64}, 62, {{0.8f, WithAlpha(kWhite, 0.0f)}, {0.92f, kWhite}, {1.0f, WithAlpha(kWhite, 0.3f)}})),
                   Ring({64, 64}, 56, 60, WithAlpha(Rgb(0xFFF4C0), 0.9f))});
}

SpriteRecipe ShowerCoin() {
    // The darker disc of radius 20 shows as a rim round the face of radius 16. The face is centred
    // one pixel higher, so the rim is a little thicker at the bottom.
    return Effect("fx_coin", 48, 48, Vec2(0.22f),
                  {Inked(Circle({24, 24}, 20, Rgb(0xE08A00)), 3), Circle({24, 25}, 16, RadialGradient({18, 32}, 24, Rgb(0xFFE680), Rgb(0xFFBE1F))),
                   Star({24, 24}, 8, 4, 5, Rgb(0xFFF4C0)), Ellipse({17, 32}, {5, 3}, WithAlpha(kWhite, 0.8f)).Rotated(35)});
}

SpriteRecipe ShowerGem() {
    // The outline is kept in a variable because it is used twice, as the fill and as the ink line.
    // The line is added last so that the pale top facet cannot cover it.
    const std::vector<Vec2> outline{{14, 40}, {34, 40}, {44, 30}, {24, 4}, {4, 30}};
    return Effect("fx_gem", 48, 48, Vec2(0.22f),
                  {Polygon(outline, LinearGradient({0, 40}, {0, 4}, Rgb(0x8AF7FF), Rgb(0xD14BFF))),
                   Polygon({{14, 40}, {34, 40}, {38, 30}, {10, 30}}, WithAlpha(kWhite, 0.4f)).Atop(), Polygon(outline, kWhite).StrokeOnly(3, kInk)});
}

SpriteRecipe Blast() {
    // Four stops take the fireball from white through yellow and orange to red with zero alpha at
    // radius 62, so it is gone before the canvas edge at 64. The blurred puffs off centre keep it
    // from looking like a plain disc.
    return Effect("fx_blast", 128, 128, Vec2(1.2f),
                  {Circle({64, 64}, 62, RadialGradient({64, 64}, 62, {{0.0f, Rgb(0xFFFFFF)}, {0.3f, Rgb(0xFFF0A0)}, {0.6f, Rgb(0xFF8A1F, 0.8f)}, {1.0f, Rgb(0xF5424F, 0.0f)}})),
                   Circle({48, 76}, 26, WithAlpha(kWhite, 0.5f)).Blurred(10), Circle({82, 52}, 20, WithAlpha(Rgb(0xFFF0A0), 0.5f)).Blurred(8)});
}

SpriteRecipe Ember() {
    return Effect("fx_ember", 32, 32, Vec2(0.12f),
                  {Glow({16, 16}, 16, Rgb(0xFF8A1F), 0.8f), Circle({16, 16}, 6, Rgb(0xFFE680)), Circle({15, 17}, 3, kWhite)});
}

SpriteRecipe Dust() {
    return Effect("fx_dust", 64, 64, Vec2(0.5f),
                  {Circle({32, 30}, 28, RadialGradient({32, 30}, 28, Rgb(0xD8E8C8, 0.85f), Rgb(0xB8C8A8, 0.0f))),
                   Circle({22, 38}, 12, WithAlpha(kWhite, 0.4f)).Blurred(6)});
}

SpriteRecipe ExhaustSpark() {
    return Effect("fx_exhaust_spark", 32, 32, Vec2(0.12f),
                  {Glow({16, 16}, 16, Rgb(0x7CF3FF), 0.8f), Star({16, 16}, 14, 3, 4, kWhite), Circle({16, 16}, 3, kWhite)});
}

// The flame under the enemy's machine, burning downwards from its nozzle at the top.
SpriteRecipe ExhaustFire() {
    // The flame is widest at y 80 and ends in a point at y 4. The hot core drawn over it has the
    // same top but stops at y 30, so the lower part is left to the orange and red.
    const std::vector<Vec2> flame{{6, 80}, {34, 80}, {28, 40}, {20, 4}, {12, 40}};
    return Effect("enemy_exhaust_fire", 40, 86, {0.16f, 0.34f},
                  {Ellipse({20, 56}, {19, 30}, RadialGradient({20, 70}, 34, Rgb(0xFF8A1F, 0.55f), Rgb(0xF5424F, 0.0f))),
                   Polygon(flame, LinearGradient({0, 80}, {0, 4}, {{0.0f, Rgb(0xFFE680)}, {0.5f, Rgb(0xFF8A1F)}, {1.0f, Rgb(0xF5424F, 0.2f)}})).Blurred(2),
                   Polygon({{12, 80}, {28, 80}, {24, 54}, {20, 30}, {16, 54}}, LinearGradient({0, 80}, {0, 30}, Rgb(0xFFFFFF), Rgb(0xFFF0A0, 0.0f))).Blurred(1.5f)});
}

// The enemy's rocket, nose up, its flame below.
SpriteRecipe Rocket() {
    Shapes s;
    // The flame goes in first because its top, at y 42, overlaps the body's foot at y 34 and has
    // to be hidden by it.
    s.push_back(Ellipse({32, 22}, {9, 20}, LinearGradient({32, 40}, {32, 2}, Rgb(0xFFF4C0), Rgb(0xFF6A1A, 0.0f))));
    // The upper inner corner of each fin is 10 pixels from the centre line, where the body is
    // about 12 wide to either side, so the body drawn next covers that joint.
    for (float side : {-1.0f, 1.0f}) s.push_back(Inked(Polygon({{32 + side * 10, 62}, {32 + side * 24, 34}, {32 + side * 10, 40}}, kRed), 4));
    s.push_back(Inked(Ellipse({32, 74}, {13, 40}, Shade({20, 0}, {44, 0}, Rgb(0xFFFFFF), Rgb(0xA8AECB))), 4));
    // The red nose is the body's own ellipse moved up by 50 and kept to the body by Atop. The
    // overlap starts at y 84 in the middle and at about 99 at the sides, which gives the cap a
    // curved lower edge.
    s.push_back(Ellipse({32, 74}, {13, 40}, kRed).Moved({0, 50}).Atop());
    s.push_back(Inked(Circle({32, 84}, 6, Rgb(0x7CCBFF)), 3));
    s.push_back(Inked(RoundedRect({24, 36}, {40, 42}, 2, Rgb(0x4A4E6E)), 3));
    // The list is not used again here, so it is moved into the recipe without copying the shapes.
    return Effect("fx_rocket", 64, 128, {0.3f, 0.6f}, std::move(s));
}
}  // namespace

void AddFxSprites(SpriteLibrary& library) {
    library.Add(HitStar());
    library.Add(Spark());
    // The two shards share one drawing and differ in name and colours, so another colour needs
    // only another call with its own name.
    library.Add(ShieldShard("fx_shield_piece_yellow", Rgb(0xFFF6B0), Rgb(0xD08A00)));
    library.Add(ShieldShard("fx_shield_piece_blue", Rgb(0xC8F4FF), Rgb(0x1B55B5)));
    library.Add(HitRing());
    library.Add(ShowerCoin());
    library.Add(ShowerGem());
    library.Add(Blast());
    library.Add(Ember());
    library.Add(Dust());
    library.Add(ExhaustSpark());
    library.Add(Rocket());
    library.Add(ExhaustFire());
}

}  // namespace pt
