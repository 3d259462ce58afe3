/*
 * Turns the platform's basic shapes and paints into the inked, shaded parts that sprites are put
 * together from. Turn, ScaleAll and MoveAll touch only a shape's placement and leave its origin
 * alone, so they can be applied one after another. The Add functions append to the caller's list
 * from back to front, which makes the order of calls the order of layers. Nothing is kept between
 * calls.
 */
#include "scene/sprites/SpriteParts.h"

#include <cmath>
#include <utility>

namespace pt::art {

Shape Inked(Shape s, float width) { return s.Outline(width, kInk); }

Shape Turn(const Shape& s, float degrees, Vec2 about) {
    // The shape's own placement is scaled, turned about its origin and moved; turning all
    // of it again about another point adds the angles and moves the offset round `about`.
    const float a = glm::radians(degrees);
    // Works on where the shape really sits, origin plus offset, and takes the origin off again at
    // the end. A shape at (74, 64) turned 90 degrees about (64, 64) has q = (10, 0), which becomes
    // (0, 10), so it lands at (64, 74).
    const Vec2 q = s.origin + s.offset - about;
    const Vec2 turned(std::cos(a) * q.x - std::sin(a) * q.y, std::sin(a) * q.x + std::cos(a) * q.y);
    Shape t = s;
    t.rotationDegrees = s.rotationDegrees + degrees;
    t.offset = about + turned - s.origin;
    return t;
}

Shapes TurnAll(Shapes shapes, float degrees, Vec2 about) {
    for (Shape& s : shapes) s = Turn(s, degrees, about);
    return shapes;
}

Shapes ScaleAll(Shapes shapes, float factor, Vec2 about) {
    for (Shape& s : shapes) {
        // The position has to be scaled along with the size; otherwise the parts would grow in
        // place and the figure would not keep its proportions.
        s.offset = about + factor * (s.origin + s.offset - about) - s.origin;
        s.scale *= factor;
    }
    return shapes;
}

Shapes MoveAll(Shapes shapes, Vec2 by) {
    for (Shape& s : shapes) s.offset += by;
    return shapes;
}

Paint Shade(Vec2 from, Vec2 to, Color light, Color dark) { return LinearGradient(from, to, light, dark); }
Paint SteelPaint(Vec2 from, Vec2 to) { return LinearGradient(from, to, {{0.0f, kSteelLight}, {0.5f, kSteel}, {1.0f, kSteelDark}}); }
Paint GoldPaint(Vec2 from, Vec2 to) { return LinearGradient(from, to, {{0.0f, kGoldLight}, {0.45f, kGold}, {1.0f, kGoldDark}}); }
Paint WoodPaint(Vec2 from, Vec2 to) { return LinearGradient(from, to, kWoodLight, kWoodDark); }

Shape Shine(Vec2 from, Vec2 to, float thickness, float alpha) { return Capsule(from, to, thickness, WithAlpha(kWhite, alpha)); }

void AddGrip(Shapes& s, Vec2 from, Vec2 to, float thickness, Color colour, Color wraps, int bands) {
    s.push_back(Inked(Capsule(from, to, thickness, colour)));
    const Vec2 along = to - from;
    // A unit vector at right angles to the handle, cut to 1 pixel less than half its thickness.
    // `from` and `to` must differ, as a zero length cannot be normalised.
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * (thickness * 0.5f - 1.0f);
    for (int i = 1; i <= bands; ++i) {
        // Dividing by bands + 1 keeps wraps off both ends: 3 bands sit at 1/4, 1/2 and 3/4 of the
        // length.
        const Vec2 at = from + along * (static_cast<float>(i) / static_cast<float>(bands + 1));
        s.push_back(Capsule(at - across + along * 0.04f, at + across - along * 0.04f, 3.5f, wraps).Atop());
    }
}

Shape Glow(Vec2 at, float radius, Color colour, float alpha) {
    return Circle(at, radius, RadialGradient(at, radius, WithAlpha(colour, alpha), WithAlpha(colour, 0.0f)));
}

void AddGem(Shapes& s, Vec2 at, float radius, Color light, Color dark) {
    s.push_back(Inked(Circle(at, radius, RadialGradient(at + Vec2(-radius, radius) * 0.35f, radius * 1.6f, light, dark)), 4.0f));
    s.push_back(Circle(at + Vec2(-radius, radius) * 0.35f, radius * 0.3f, WithAlpha(kWhite, 0.85f)));
}

void AddEye(Shapes& s, Vec2 at, float radius, Vec2 look) {
    s.push_back(Inked(Circle(at, radius, kWhite), 4.0f));
    const Vec2 pupil = at + look * radius * 0.3f;
    s.push_back(Circle(pupil, radius * 0.55f, kInk));
    s.push_back(Circle(pupil + Vec2(-radius, radius) * 0.2f, radius * 0.2f, kWhite));
}

void AddSparkle(Shapes& s, Vec2 at, float size, Color colour) {
    s.push_back(Circle(at, size * 1.5f, RadialGradient(at, size * 1.5f, WithAlpha(colour, 0.4f), WithAlpha(colour, 0.0f))));
    s.push_back(Star(at, size, size * 0.22f, 4, colour));
}

// Needs two passes. All the inked silhouettes go down first, then all the fills without strokes
// cover the ink where parts overlap. In a single pass, each later outline would cut across the
// parts before it.
void AddMerged(Shapes& s, const Shapes& parts, float line) {
    for (const Shape& p : parts) s.push_back(p.Filled(kInk).Outline(line, kInk));
    for (const Shape& p : parts) {
        Shape fill = p;
        fill.strokeWidth = 0.0f;
        s.push_back(fill);
    }
}

SpriteRecipe WeaponRecipe(int number, Shapes shapes) {
    return {.name = "weapon_" + std::to_string(number), .width = kWeaponPixels, .height = kWeaponPixels,
            .worldSize = Vec2(kWeaponWorldSize), .shapes = std::move(shapes)};
}

Shapes Diagonal(Shapes upright) { return TurnAll(std::move(upright), -45.0f, kWeaponCentre); }

}  // namespace pt::art
