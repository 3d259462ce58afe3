#pragma once
// Cuts a simple polygon (one outline, no holes, either winding) into convex pieces of at
// most `maxPoints` points each: Box2D takes only convex polygons of up to 8 points, and
// the shield rings' pieces are long concave arcs.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/Math.h"

namespace pt {

// Pieces come out counter-clockwise; repeated and collinear points are dropped, and an
// outline with no area gives no pieces.
std::vector<std::vector<Vec2>> SplitIntoConvex(std::span<const Vec2> outline, std::size_t maxPoints);

}  // namespace pt
