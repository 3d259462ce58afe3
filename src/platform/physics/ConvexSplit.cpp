/*
 * Turns an outline into convex pieces by cutting triangles and gluing them back together.
 * SplitIntoConvex first makes the outline counter-clockwise and drops flat corners, since the
 * convexity, ear and merge tests all read a positive cross product as a left turn. An outline that
 * is already convex and small enough is returned whole; otherwise Triangulate clips ears and
 * TryMerge joins neighbours while the result stays convex and within the point limit. One
 * tolerance, taken from the original outline, serves every step.
 */
#include "platform/physics/ConvexSplit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pt {

namespace {

// Shoelace sum: positive for counter-clockwise, negative for clockwise, 0 for an empty list. A
// unit square gives 2 or -2.
float TwiceArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a;
}

// How far from straight a corner must turn to count as a corner, for an outline of this
// size (cross products grow with the square of the size).
float Tolerance(std::span<const Vec2> outline) {
    Vec2 lo(0.0f), hi(0.0f);
    if (!outline.empty()) lo = hi = outline[0];
    for (const Vec2 p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    constexpr float kRelativeTolerance = 1e-6f;
    // An outline 10 units across gets 1e-6 x 100 = 1e-4.
    return kRelativeTolerance * extent * extent;
}

// Positive for a left turn, near zero on a straight edge or a spike. Adding n before subtracting 1
// keeps the unsigned index from wrapping at i = 0.
float Turn(const std::vector<Vec2>& p, std::size_t i) {
    const std::size_t n = p.size();
    const Vec2 prev = p[(i + n - 1) % n];
    const Vec2 next = p[(i + 1) % n];
    return Cross(p[i] - prev, next - p[i]);
}

// Drops points that make no corner (repeats, points on a straight edge, spikes).
void DropFlatCorners(std::vector<Vec2>& p, float tolerance) {
    // Removing a point changes the turn at both its neighbours, so the scan starts over after each
    // removal. Fewer than 3 points enclose nothing and become an empty list.
    bool dropped = true;
    while (dropped && p.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::abs(Turn(p, i)) <= tolerance) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                break;
            }
    }
    if (p.size() < 3) p.clear();
}

bool IsConvex(const std::vector<Vec2>& p, float tolerance) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Turn(p, i) < -tolerance) return false;
    return true;
}

// Needs a counter-clockwise triangle; a point on an edge counts as inside and so blocks the ear.
bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, q - a) >= 0.0f && Cross(c - b, q - b) >= 0.0f && Cross(a - c, q - c) >= 0.0f;
}

// Ear clipping of a counter-clockwise outline without flat corners.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> p, float tolerance) {
    std::vector<std::vector<Vec2>> triangles;
    while (p.size() > 3) {
        const std::size_t n = p.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(b - a, c - b) <= tolerance) continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                const Vec2 q = p[k];
                // Corners are skipped by value, so another point at the same place does not block
                // the ear either.
                if (q == a || q == b || q == c) continue;
                empty = !InTriangle(q, a, b, c);
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            // The cut can leave a neighbour flat. This may also empty p, in which case the loop
            // ends and no last triangle is added.
            DropFlatCorners(p, tolerance);
            clipped = true;
        }
        if (!clipped) return triangles;  // not a simple polygon: keep what could be cut
    }
    if (p.size() == 3) triangles.push_back(p);
    return triangles;
}

// Two pieces that share an edge, glued along it, when the result is still convex and small
// enough.
bool TryMerge(const std::vector<Vec2>& a, const std::vector<Vec2>& b, std::size_t maxPoints, float tolerance,
              std::vector<Vec2>& merged) {
    const std::size_t na = a.size(), nb = b.size();
    for (std::size_t i = 0; i < na; ++i) {
        const Vec2 u = a[i], v = a[(i + 1) % na];
        for (std::size_t j = 0; j < nb; ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
            // Exact comparison works because the points are unchanged copies from one outline.
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            merged.clear();
            // All of a starting at v, then b without the two shared points: {A, B, C} and {A, C,
            // D} give A, B, C, D.
            for (std::size_t k = 0; k < na; ++k) merged.push_back(a[(i + 1 + k) % na]);
            for (std::size_t k = 0; k + 2 < nb; ++k) merged.push_back(b[(j + 2 + k) % nb]);
            DropFlatCorners(merged, tolerance);
            return !merged.empty() && merged.size() <= maxPoints && IsConvex(merged, tolerance);
        }
    }
    return false;
}
}  // namespace

std::vector<std::vector<Vec2>> SplitIntoConvex(std::span<const Vec2> outline, std::size_t maxPoints) {
    const float tolerance = Tolerance(outline);
    std::vector<Vec2> p(outline.begin(), outline.end());
    if (TwiceArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    DropFlatCorners(p, tolerance);
    if (p.empty() || maxPoints < 3) return {};
    if (p.size() <= maxPoints && IsConvex(p, tolerance)) return {p};

    std::vector<std::vector<Vec2>> pieces = Triangulate(p, tolerance);
    std::vector<Vec2> merged;
    // Each merge erases a piece and shifts the indices, so the search restarts; it ends because
    // the count falls every time. With maxPoints 3 a rectangle stays two triangles, as joining
    // them would take 4 points.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < pieces.size() && !again; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !again; ++j)
                if (TryMerge(pieces[i], pieces[j], maxPoints, tolerance, merged)) {
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                }
    }
    return pieces;
}

}  // namespace pt
