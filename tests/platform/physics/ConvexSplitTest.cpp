/*
 * Checks how an outline is split into convex pieces of at most eight points. Each table case goes
 * through SplitIntoConvex; the helpers then test every piece for winding and strict convexity and
 * add up the areas, which have to equal the area of the outline. Outlines of either winding go in,
 * but pieces have to come out counter-clockwise. Outlines without area have to give an empty
 * result.
 */
#include "platform/physics/ConvexSplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace pt {
namespace {

// Shoelace sum, positive for a counter-clockwise outline: the unit square adds up to 2 and gives
// 1, its clockwise twin gives -1.
float Area(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return a * 0.5f;
}

bool StrictlyConvexCounterClockwise(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
        const Vec2 e = b - a, f = c - b;
        // A cross product of zero fails too, which rules out points on a straight edge and doubled
        // points.
        if (e.x * f.y - e.y * f.x <= 0.0f) return false;
    }
    return true;
}

// A band between two radii over `degrees`, as a shield ring piece is drawn.
std::vector<Vec2> Arc(float inner, float outer, float degrees, int segments) {
    // Goes out along the outer radius and back along the inner one, giving one counter-clockwise
    // outline of 2 * (segments + 1) points, 34 for 16 segments.
    std::vector<Vec2> p;
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::radians(degrees) * static_cast<float>(i) / static_cast<float>(segments);
        p.emplace_back(outer * std::cos(a), outer * std::sin(a));
    }
    for (int i = segments; i >= 0; --i) {
        const float a = glm::radians(degrees) * static_cast<float>(i) / static_cast<float>(segments);
        p.emplace_back(inner * std::cos(a), inner * std::sin(a));
    }
    return p;
}

std::vector<Vec2> Regular(int n, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        p.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

TEST(ConvexSplitTest, PiecesAreSmallConvexAndCoverTheOutline) {
    struct Case {
        std::string name;
        std::vector<Vec2> outline;
        std::size_t maxPieces;  // a sensible split stays under this (a ring needs a piece per segment)
    };
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"points on straight edges", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}, 1},
        {"twelve-sided", Regular(12, 1.0f), 2},
        {"quarter ring", Arc(1.0f, 1.2f, 90.0f, 16), 20},
        {"three-quarter ring", Arc(2.0f, 2.3f, 270.0f, 24), 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = SplitIntoConvex(c.outline, 8);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), c.maxPieces);
        float covered = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3U);
            EXPECT_LE(piece.size(), 8U);
            EXPECT_TRUE(StrictlyConvexCounterClockwise(piece));
            covered += Area(piece);
        }
        // A clockwise outline has a negative area, while its pieces count as positive.
        EXPECT_NEAR(covered, std::abs(Area(c.outline)), 1e-4f);
    }
}

TEST(ConvexSplitTest, AnOutlineWithoutAreaGivesNoPieces) {
    EXPECT_TRUE(SplitIntoConvex(std::vector<Vec2>{}, 8).empty());
    EXPECT_TRUE(SplitIntoConvex(std::vector<Vec2>{{0, 0}, {1, 1}}, 8).empty());
    // Out along a line and back again: four points, but no area.
    EXPECT_TRUE(SplitIntoConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {1, 0}}, 8).empty());
}

}  // namespace
}  // namespace pt
