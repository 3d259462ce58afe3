#pragma once
// A sprite described as shapes, drawn into the atlas at start-up: the game ships no
// image files. Shapes live in the sprite's own pixel box, (0, 0) at the bottom-left
// corner and y up like the rest of the engine; angles are degrees counter-clockwise from
// +x. Shapes are painted in order, each over the ones before it.
//
// Written tersely with the helpers at the bottom:
//   SpriteRecipe coin{.name = "ui_coin", .width = 128, .height = 128, .shapes = {
//       Circle({64, 64}, 60, Rgb(0xF5B400)).Outline(6, Rgb(0xB87400)),
//       Circle({48, 80}, 14, Rgb(0xFFFFFF, 0.7f)),
//   }};
#include <string>
#include <vector>

#include "platform/Math.h"

namespace pt {

struct ColorStop {
    float at = 0.0f;  // 0..1 along the gradient
    Color color = kWhite;
};

// How a shape's inside is coloured. Gradient points are in the shape's own coordinates,
// so a gradient turns and moves with its shape.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Paint() = default;
    // A plain colour: shape helpers take a Color wherever they take a Paint.
    Paint(Color c) : stops{{0.0f, c}} {}

    Kind kind = Kind::Solid;
    std::vector<ColorStop> stops{{0.0f, kWhite}};  // sorted by `at`
    Vec2 from{0.0f};  // linear: where the first stop sits; radial: the centre
    Vec2 to{0.0f};    // linear: where the last stop sits
    float radius = 0.0f;  // radial: the distance of the last stop from the centre
};

// Paints a shape over what is already there (Over), only where something already is,
// keeping that coverage (Atop: shading and highlights clipped to a body), or removes
// coverage (Erase: holes and cut-outs).
enum class Blend { Over, Atop, Erase };

struct Shape {
    enum class Kind { Ellipse, Ring, Arc, Polygon, RoundedRect, Capsule };

    Kind kind = Kind::Ellipse;
    Vec2 center{0.0f};      // the shape's middle (for a polygon: what it turns about)
    Vec2 radii{0.0f};       // ellipse radii; rounded rectangle half size
    float innerRadius = 0.0f;  // ring, arc
    float outerRadius = 0.0f;  // ring, arc
    float startDegrees = 0.0f;  // arc, sweeping counter-clockwise to endDegrees
    float endDegrees = 360.0f;
    float cornerRadius = 0.0f;  // rounded rectangle
    Vec2 from{0.0f}, to{0.0f};  // capsule: the segment its round ends are centred on
    float halfThickness = 0.0f;  // capsule
    std::vector<Vec2> points;  // polygon, in order around it

    Paint fill;
    bool filled = true;
    float strokeWidth = 0.0f;  // an outline centred on the edge, in sprite pixels
    Color strokeColor = kWhite;
    float opacity = 1.0f;
    // Pixels over which the edge fades out (0: a crisp anti-aliased edge). Glows and
    // soft shadows are blurred shapes.
    float blur = 0.0f;
    Blend blend = Blend::Over;

    // Placement of the geometry: scaled, then turned about `origin`, then moved.
    float rotationDegrees = 0.0f;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};
    Vec2 origin{0.0f};

    // Fluent setters, so a recipe reads as one expression per shape.
    Shape Outline(float width, Color color) const;
    Shape StrokeOnly(float width, Color color) const;  // the outline without the inside
    Shape Alpha(float a) const;
    Shape Blurred(float pixels) const;
    Shape Atop() const;
    Shape Erase() const;
    Shape Rotated(float degrees) const;  // about the shape's centre
    Shape Rotated(float degrees, Vec2 about) const;
    Shape Scaled(Vec2 factor) const;  // about the shape's centre
    Shape Moved(Vec2 by) const;
    Shape Filled(Paint paint) const;

    // The point the shape turns and scales about by default.
    Vec2 Centre() const;
};

// Nine-slice borders in pixels: a UI image stretches only the middle of a sprite that has
// them, so rounded corners keep their shape at any size (one pixel = one canvas unit).
struct SliceBorders {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    bool Any() const { return left > 0.0f || right > 0.0f || bottom > 0.0f || top > 0.0f; }
};

struct SpriteRecipe {
    std::string name{};
    int width = 64;   // pixels in the atlas
    int height = 64;
    Vec2 worldSize{1.0f};  // units when drawn by a SpriteRenderer
    Vec2 pivot{0.5f};      // 0..1 of the box, (0, 0) bottom-left: the transform's point
    SliceBorders slice{};
    std::vector<Shape> shapes{};
};

// ---- shape helpers -------------------------------------------------------------------

Shape Circle(Vec2 center, float radius, Paint fill);
Shape Ellipse(Vec2 center, Vec2 radii, Paint fill);
Shape Ring(Vec2 center, float innerRadius, float outerRadius, Paint fill);
// A ring sector from startDegrees counter-clockwise to endDegrees.
Shape Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees, float endDegrees, Paint fill);
Shape Polygon(std::vector<Vec2> points, Paint fill);
// `points` tips, the first pointing at `rotationDegrees` (90: straight up).
Shape Star(Vec2 center, float outerRadius, float innerRadius, int points, Paint fill, float rotationDegrees = 90.0f);
// A regular polygon with `sides` corners, the first at `rotationDegrees`.
Shape RegularPolygon(Vec2 center, float radius, int sides, Paint fill, float rotationDegrees = 90.0f);
Shape RoundedRect(Vec2 min, Vec2 max, float cornerRadius, Paint fill);
// A line with round ends, `thickness` wide.
Shape Capsule(Vec2 from, Vec2 to, float thickness, Paint fill);

// ---- paint helpers -------------------------------------------------------------------

Paint LinearGradient(Vec2 from, Vec2 to, Color first, Color last);
Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer);
Paint RadialGradient(Vec2 center, float radius, std::vector<ColorStop> stops);
// The same colour with another alpha.
Color WithAlpha(Color c, float alpha);
// Mixes two colours: t = 0 gives a, 1 gives b.
Color Mix(Color a, Color b, float t);

}  // namespace pt
