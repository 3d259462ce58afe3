/*
 * Builds shapes and paints as plain values: the free functions fill in geometry and paint, and the
 * setters return a changed copy, so calls chain without altering the shape they start from.
 * Rotation, scale and offset are recorded here, not applied to the points. A repeated setter
 * replaces the earlier value, except that moves add up. Turning and scaling share one origin, so
 * whichever is called last sets it for both.
 */
#include "platform/SpriteRecipe.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pt {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Vec2 OnCircle(Vec2 center, float radius, float degrees) {
    const float a = degrees * kDegreesToRadians;
    return center + radius * Vec2(std::cos(a), std::sin(a));
}
}  // namespace

Shape Shape::Outline(float width, Color color) const {
    Shape s = *this;
    s.strokeWidth = width;
    s.strokeColor = color;
    return s;
}

Shape Shape::StrokeOnly(float width, Color color) const {
    Shape s = Outline(width, color);
    s.filled = false;
    return s;
}

Shape Shape::Alpha(float a) const {
    Shape s = *this;
    s.opacity = a;
    return s;
}

Shape Shape::Blurred(float pixels) const {
    Shape s = *this;
    s.blur = pixels;
    return s;
}

Shape Shape::Atop() const {
    Shape s = *this;
    s.blend = Blend::Atop;
    return s;
}

Shape Shape::Erase() const {
    Shape s = *this;
    s.blend = Blend::Erase;
    return s;
}

Shape Shape::Rotated(float degrees) const { return Rotated(degrees, Centre()); }

Shape Shape::Rotated(float degrees, Vec2 about) const {
    Shape s = *this;
    s.rotationDegrees = degrees;
    s.origin = about;
    return s;
}

Shape Shape::Scaled(Vec2 factor) const {
    Shape s = *this;
    s.scale = factor;
    // Also replaces the point given to an earlier Rotated(30, p), which then turns about the
    // centre instead of p.
    s.origin = Centre();
    return s;
}

Shape Shape::Moved(Vec2 by) const {
    Shape s = *this;
    s.offset += by;
    return s;
}

Shape Shape::Filled(Paint paint) const {
    Shape s = *this;
    s.fill = std::move(paint);
    s.filled = true;
    return s;
}

// Capsule() leaves `center` at zero, so the middle comes from the segment's ends. The offset is
// left out because placement adds it after scaling and turning.
Vec2 Shape::Centre() const { return kind == Kind::Capsule ? (from + to) * 0.5f : center; }

Shape Circle(Vec2 center, float radius, Paint fill) { return Ellipse(center, Vec2(radius), std::move(fill)); }

Shape Ellipse(Vec2 center, Vec2 radii, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.center = center;
    s.radii = radii;
    s.fill = std::move(fill);
    return s;
}

Shape Ring(Vec2 center, float innerRadius, float outerRadius, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Ring;
    s.center = center;
    s.innerRadius = innerRadius;
    s.outerRadius = outerRadius;
    s.fill = std::move(fill);
    return s;
}

Shape Arc(Vec2 center, float innerRadius, float outerRadius, float startDegrees, float endDegrees, Paint fill) {
    Shape s = Ring(center, innerRadius, outerRadius, std::move(fill));
    s.kind = Shape::Kind::Arc;
    s.startDegrees = startDegrees;
    s.endDegrees = endDegrees;
    return s;
}

Shape Polygon(std::vector<Vec2> points, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    // The middle of the bounding box, not the mean of the corners: (0, 0), (10, 0), (0, 4) gives
    // (5, 2). Without points it stays at (0, 0).
    if (!points.empty()) {
        Vec2 lo = points.front(), hi = points.front();
        for (const Vec2& p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        s.center = (lo + hi) * 0.5f;
    }
    s.points = std::move(points);
    s.fill = std::move(fill);
    return s;
}

Shape Star(Vec2 center, float outerRadius, float innerRadius, int points, Paint fill, float rotationDegrees) {
    std::vector<Vec2> corners;
    // Tips and notches alternate at half the angle between tips: 5 points give 10 corners 36
    // degrees apart. Fewer than 2 count as 2.
    const float step = 180.0f / static_cast<float>(std::max(points, 2));
    for (int i = 0; i < 2 * std::max(points, 2); ++i)
        corners.push_back(OnCircle(center, i % 2 == 0 ? outerRadius : innerRadius,
                                   rotationDegrees + step * static_cast<float>(i)));
    Shape s = Polygon(std::move(corners), std::move(fill));
    // Polygon() set the middle of the bounding box, which misses the true centre when the tips
    // don't balance, as with five.
    s.center = center;
    return s;
}

Shape RegularPolygon(Vec2 center, float radius, int sides, Paint fill, float rotationDegrees) {
    std::vector<Vec2> corners;
    const int n = std::max(sides, 3);
    for (int i = 0; i < n; ++i)
        corners.push_back(OnCircle(center, radius, rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(n)));
    Shape s = Polygon(std::move(corners), std::move(fill));
    // An upright triangle of radius 10 spans -5 to 10 in y, so its box middle lies 2.5 above the
    // centre it is to turn about.
    s.center = center;
    return s;
}

Shape RoundedRect(Vec2 min, Vec2 max, float cornerRadius, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::RoundedRect;
    s.center = (min + max) * 0.5f;
    // The absolute value keeps the half size positive if the corners come swapped: (50, 30) and
    // (10, 10) give (20, 10).
    s.radii = glm::abs(max - min) * 0.5f;
    s.cornerRadius = cornerRadius;
    s.fill = std::move(fill);
    return s;
}

Shape Capsule(Vec2 from, Vec2 to, float thickness, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.from = from;
    s.to = to;
    s.halfThickness = thickness * 0.5f;
    s.fill = std::move(fill);
    return s;
}

Paint LinearGradient(Vec2 from, Vec2 to, Color first, Color last) {
    return LinearGradient(from, to, {{0.0f, first}, {1.0f, last}});
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    Paint p;
    p.kind = Paint::Kind::Linear;
    p.stops = std::move(stops);
    p.from = from;
    p.to = to;
    return p;
}

Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer) {
    return RadialGradient(center, radius, {{0.0f, inner}, {1.0f, outer}});
}

Paint RadialGradient(Vec2 center, float radius, std::vector<ColorStop> stops) {
    Paint p;
    p.kind = Paint::Kind::Radial;
    p.stops = std::move(stops);
    p.from = center;
    p.radius = radius;
    return p;
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color Mix(Color a, Color b, float t) {
    // Alpha is mixed like the colour channels and t is not clamped: 0.2 and 0.6 give 0.3 at t =
    // 0.25 and 0.8 at t = 1.5.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace pt
