#pragma once
// The enemy's scene values: the hit boxes of its kinds and of the plates, the sizes and
// places of its parts and shields, and how long one turn of each spinning shield takes
// at speed 1. The stage set-up scales the turns by the speeds it draws.
#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace pt {

struct EnemyKindTable {
    // Hit boxes (world units) of the five kinds; the first machine's grows with its base.
    Vec2 boxEnemyLVL1{1.5f, 1.1f};
    Vec2 boxEnemyLVL1WithDanglingBase{1.5f, 2.0f};
    Vec2 boxEnemyLVL2{1.8f, 1.6f};
    Vec2 boxRabbit{1.2f, 1.5f};
    Vec2 boxFrontFacingCat{1.3f, 1.3f};
    Vec2 boxLeftFacingCat{1.5f, 1.2f};
    Vec2 machineSize{1.7f, 0.95f};
    Vec2 riderSize{0.75f, 0.75f};
    Vec2 creatureSize{1.5f, 1.5f};
    Vec2 danglingBaseSize{1.1f, 0.8f};
    // Where the riders sit on their machines, and the base under the first machine.
    float riderY = 0.35f;
    float crewSpacing = 0.5f;
    float danglingBaseY = -0.85f;
    // The enemy's body draws this far above the frame the rings are placed in, so a
    // ring height of 1.5 centres a ring on it.
    float shieldFrameY = -1.5f;
    // The hit pose: squashed, then back, in this many seconds.
    float hitLength = 0.25f;
    Vec3 hitSquash{1.15f, 0.85f, 1.0f};
};
inline constexpr EnemyKindTable kEnemyKinds{};

struct ShieldSceneTable {
    // Plates: drawn size, the hit box of each crack picture (smaller as it cracks), and
    // where plate 0 alone and plates 1 and 2 together slide below the enemy.
    Vec2 plateSize{1.4f, 0.41f};
    std::array<Vec2, 6> plateBoxes{{{1.4f, 0.4f}, {1.36f, 0.4f}, {1.32f, 0.38f}, {1.28f, 0.38f}, {1.24f, 0.36f}, {1.2f, 0.36f}}};
    std::array<float, 3> plateY{-1.25f, -1.05f, -1.6f};
    std::array<float, 3> plateSlidePhase{0.0f, 0.0f, 0.5f};  // of one slide
    float plateSlideHalfWidth = 0.9f;
    float plateSlideLength = 2.4f;
    // Rings: outer radius and thickness at scale 1, and one turn at speed 1.
    float arc1Radius = 1.3f;
    float arc3Radius = 1.45f;
    float fullRadius = 1.55f;
    float ringThickness = 0.22f;
    float ringTurnLength = 4.0f;
    // Each ring piece sprite is a 64° sector; Arc1 pieces stand 90° apart, the two Arc3
    // pieces are three sectors each, the full ring six.
    float sectorDegrees = 64.0f;
    int arc3Sectors = 3;
    int fullSectors = 6;
};
inline constexpr ShieldSceneTable kShieldScene{};

// "prefix0" .. "prefix(n-1)": one sprite per colour variant.
std::vector<std::string> VariantSprites(const std::string& prefix, int count);

}  // namespace pt
