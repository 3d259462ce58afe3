#pragma once
// Colours and small drawing helpers shared by the sprite files: the dark ink every
// outline is drawn in, the metals and woods of the weapons, and parts drawn the same way
// on many sprites (grips, shines, gems).
#include <string>
#include <vector>

#include "platform/SpriteRecipe.h"

namespace pt::art {

using Shapes = std::vector<Shape>;

constexpr Color kInk = Rgb(0x1A1433);
constexpr float kLine = 5.0f;  // outline width on a 128-pixel sprite

constexpr Color kSteelLight = Rgb(0xF2F6FF);
constexpr Color kSteel = Rgb(0xB8C4E6);
constexpr Color kSteelDark = Rgb(0x6E7BA8);
constexpr Color kGoldLight = Rgb(0xFFF0A0);
constexpr Color kGold = Rgb(0xFFC21F);
constexpr Color kGoldDark = Rgb(0xD98200);
constexpr Color kWoodLight = Rgb(0xF0B070);
constexpr Color kWood = Rgb(0xC77A3A);
constexpr Color kWoodDark = Rgb(0x8A4A1F);
constexpr Color kGrip = Rgb(0x4B3F8F);
constexpr Color kGripDark = Rgb(0x2C2460);
constexpr Color kRed = Rgb(0xF5424F);
constexpr Color kRedDark = Rgb(0xA81C30);

// The outline every solid part gets.
Shape Inked(Shape s, float width = kLine);
// A shape turned by `degrees` about `about`, on top of any turn it already has.
Shape Turn(const Shape& s, float degrees, Vec2 about);
Shapes TurnAll(Shapes shapes, float degrees, Vec2 about);
// Shapes grown by `factor` about `about` (outlines keep their width), or moved.
Shapes ScaleAll(Shapes shapes, float factor, Vec2 about);
Shapes MoveAll(Shapes shapes, Vec2 by);
// A paint running from light at `from` to dark at `to`.
Paint Shade(Vec2 from, Vec2 to, Color light, Color dark);
Paint SteelPaint(Vec2 from, Vec2 to);
Paint GoldPaint(Vec2 from, Vec2 to);
Paint WoodPaint(Vec2 from, Vec2 to);
// A soft white gleam along a line.
Shape Shine(Vec2 from, Vec2 to, float thickness, float alpha = 0.6f);
// A wrapped handle from `from` to `to`, with `bands` dark wraps across it.
void AddGrip(Shapes& s, Vec2 from, Vec2 to, float thickness, Color colour, Color wraps, int bands);
// A soft round glow fading out to its edge.
Shape Glow(Vec2 at, float radius, Color colour, float alpha = 0.55f);
// A round cut gem with a highlight.
void AddGem(Shapes& s, Vec2 at, float radius, Color light, Color dark);
// A four-pointed sparkle.
void AddSparkle(Shapes& s, Vec2 at, float size, Color colour);
// Parts drawn as one figure: one outline around all of them, none where they overlap.
void AddMerged(Shapes& s, const Shapes& parts, float line = kLine);

// Every weapon is a 128-pixel square a little under half a unit wide, drawn about its
// middle so it spins true in flight.
constexpr int kWeaponPixels = 128;
constexpr Vec2 kWeaponCentre{64, 64};
constexpr float kWeaponWorldSize = 0.45f;
// weapon_<number>, from its shapes.
SpriteRecipe WeaponRecipe(int number, Shapes shapes);
// A weapon drawn pointing straight up, laid along the box's diagonal (pointing up-right).
Shapes Diagonal(Shapes upright);

// The three tones a body is shaded with, light side to shadow side.
struct Tones {
    Color light, base, dark;
};
// Big cartoon eye: a white ball with its pupil looking a little to `look`.
void AddEye(Shapes& s, Vec2 at, float radius, Vec2 look = {0.0f, 0.0f});

}  // namespace pt::art
