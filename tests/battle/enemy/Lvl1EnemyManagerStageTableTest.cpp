// The stage rules of the enemy set-up, stage by stage: the bands, the shield table, the
// different-from-last draw and where the rings sit.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/enemy/Lvl1EnemyManager.h"

namespace pt {
namespace {

using M = Lvl1EnemyManager;

// One row stands for an inclusive run of stages that share every rule; only the health varies
// inside a row, as healthPerStage times the stage number. The last row gives 385 × 5 = 1925 at
// stage 5 and 385 × 100 = 38500 at stage 100.
struct BandRow {
    int32_t first, last;
    int32_t healthPerStage;  // 0: stage 0's fixed 70
    int32_t enemies;
    float danglingChance;
    bool variants;
    M::PlanetGround ground;
    // The last band sets this and still expects a definite ground, kGround5, so a band has to fill
    // both fields and the test compares both.
    bool groundDrawn;
};

// The rows join up without a gap or overlap from stage 0 to stage 100. Keep them so when a band
// moves: the test walks only the stages the rows name, so a gap would go untested without failing.
const std::vector<BandRow> kBands = {
    {0, 0, 0, 1, 0.0f, false, M::kGround1, false},     {1, 1, 150, 4, 0.0f, false, M::kGround2, false},
    {2, 2, 150, 4, 0.0f, false, M::kGround3, false},   {3, 3, 250, 4, 0.7f, true, M::kGround4, false},
    {4, 4, 250, 4, 0.7f, true, M::kGround5, false},    {5, 100, 385, 5, 0.5f, true, M::kGround5, true},
};

TEST(Lvl1EnemyManagerStageTable, BandsFromStage0To100) {
    for (const BandRow& row : kBands) {
        for (int32_t s = row.first; s <= row.last; ++s) {
            SCOPED_TRACE(testing::Message() << "stage " << s);
            const M::StageBand b = M::StageBandOf(s);
            // Stage 0 needs its own value because the product would give it a health of 0.
            EXPECT_EQ(b.enemyHealth, Int128(row.healthPerStage == 0 ? 70 : row.healthPerStage * s));
            EXPECT_EQ(b.numberofEnemiesToActivate, row.enemies);
            EXPECT_FLOAT_EQ(b.enemyLVL1DanglingBaseChance, row.danglingChance);
            EXPECT_EQ(b.canChangeEnemySprite, row.variants);
            EXPECT_EQ(b.ground, row.ground);
            EXPECT_EQ(b.groundDrawn, row.groundDrawn);
        }
    }
}

// The last band has no upper end, and its health is multiplied in 32 bits before it becomes an
// Int128. 385 × 5,578,000 is 2,147,530,000, which is 46,353 past the largest 32-bit value, so the
// result is 2,147,530,000 − 4,294,967,296 = −2,147,437,296. The expected value is worked out in 64
// bits so that the test's own arithmetic does not overflow.
TEST(Lvl1EnemyManagerStageTable, HealthIsA32BitProductThatWraps) {
    EXPECT_EQ(M::StageBandOf(1).enemyHealth, Int128(150));
    EXPECT_EQ(M::StageBandOf(2).enemyHealth, Int128(300));
    EXPECT_EQ(M::StageBandOf(5).enemyHealth, Int128(1925));
    EXPECT_EQ(M::StageBandOf(100).enemyHealth, Int128(38500));
    // 385 × 5,578,000 is past 2^31 − 1: it wraps before it is widened.
    EXPECT_EQ(M::StageBandOf(5578000).enemyHealth, Int128(static_cast<int64_t>(385) * 5578000 - (int64_t{1} << 32)));
}

// One row of the shield table as it reads, with the speeds as [min, max] (min = max:
// exactly that speed, nothing drawn).
struct ShieldRow {
    int32_t first, last;
    M::Plates plates;
    M::PlateSpin spin;
    M::RingLayout layout;
    M::Arc1Pieces arc1;
    int32_t arc3;
    float fullMin, fullMax, arc1Min, arc1Max, arc3Min, arc3Max;
    // An empty optional is an expectation too: the plan must leave that colour unset, which is not
    // the same as false (blue).
    std::optional<bool> platesYellow, arc1Yellow, yellowPieces;
};

constexpr auto P0 = M::Plates::None;
constexpr auto P3 = M::Plates::OneOfThree;
constexpr auto P2 = M::Plates::TwoWay;
constexpr auto PO = M::Plates::OptionalPair;
constexpr auto Still = M::PlateSpin::Still;
constexpr auto Kept = M::PlateSpin::Unchanged;
constexpr auto Drawn = M::PlateSpin::Drawn;
constexpr auto A0 = M::Arc1Pieces::None;
constexpr auto A1 = M::Arc1Pieces::OneAtRandom;
constexpr auto A2 = M::Arc1Pieces::FirstAndSecondOrThird;
constexpr auto A3 = M::Arc1Pieces::FirstThree;
constexpr auto A4 = M::Arc1Pieces::All;
constexpr std::optional<bool> Y = true;
constexpr std::optional<bool> B = false;
constexpr std::optional<bool> U = std::nullopt;

// As with the bands, the rows must run on without gaps, here from stage 5 to stage 100, since only
// the stages they name are checked. A pair of zero speeds means the speed is not compared at all,
// while a pair such as 1, 1 demands a fixed speed of 1.
const std::vector<ShieldRow> kShields = {
    {5, 14, P0, Kept, M::kNoRings, A0, 0, 0, 0, 0, 0, 0, 0, U, U, U},
    {15, 16, P3, Still, M::kNoRings, A0, 0, 0, 0, 0, 0, 0, 0, Y, U, Y},
    {17, 19, P3, Kept, M::kNoRings, A0, 0, 0, 0, 0, 0, 0, 0, Y, U, Y},
    {20, 21, P2, Kept, M::kNoRings, A0, 0, 0, 0, 0, 0, 0, 0, Y, U, Y},
    {22, 24, P2, Drawn, M::kNoRings, A0, 0, 0, 0, 0, 0, 0, 0, B, U, B},
    {25, 26, P0, Kept, M::kArc1Ring, A1, 0, 0, 0, 1, 1, 0, 0, U, Y, Y},
    {27, 27, P0, Kept, M::kArc1Ring, A2, 0, 0, 0, 0.8f, 1.4f, 0, 0, U, Y, Y},
    {28, 29, P0, Kept, M::kArc1Ring, A3, 0, 0, 0, 0.8f, 1.4f, 0, 0, U, Y, Y},
    {30, 32, P0, Kept, M::kArc1Ring, A4, 0, 0, 0, 0.8f, 2.2f, 0, 0, U, Y, Y},
    {33, 34, PO, Drawn, M::kArc1Ring, A4, 0, 0, 0, 0.8f, 3.0f, 0, 0, U, B, B},
    {35, 36, PO, Drawn, M::kArc3Ring, A0, 1, 0, 0, 0, 0, 0.8f, 3.0f, U, U, B},
    {37, 39, PO, Drawn, M::kArc3Ring, A0, 2, 0, 0, 0, 0, 1.0f, 3.5f, U, U, B},
    {40, 42, PO, Drawn, M::kFullRing, A0, 0, 1.0f, 3.5f, 0, 0, 0, 0, U, U, B},
    {43, 45, PO, Drawn, M::kFullAndArc1Rings, A1, 0, 1.0f, 3.5f, 1, 1, 0, 0, U, B, B},
    {46, 47, PO, Drawn, M::kFullAndArc1Rings, A2, 0, 1.0f, 3.5f, 0.8f, 2.0f, 0, 0, U, B, B},
    {48, 49, PO, Drawn, M::kFullAndArc1Rings, A3, 0, 1.0f, 3.5f, 0.8f, 3.0f, 0, 0, U, B, B},
    {50, 52, PO, Drawn, M::kFullAndArc1Rings, A4, 0, 1.0f, 3.5f, 2.0f, 3.5f, 0, 0, U, B, B},
    {53, 100, PO, Drawn, M::kFullAndArc1Rings, A4, 0, 3.0f, 5.0f, 3.0f, 5.0f, 0, 0, U, B, B},
};

// Checks one ring's speed against its columns. Whether the speed is drawn follows from the pair:
// 0.8 and 1.4 at stage 27 must be drawn, 1 and 1 at stage 25 must not. The upper end is compared
// only for a drawn speed, because a fixed one is described by min alone.
void ExpectSpeed(const M::Speed& s, float min, float max, const char* which) {
    // Three rings are checked for each stage through this one helper, so a failure needs the
    // ring's name as well as the stage.
    SCOPED_TRACE(which);
    if (min == 0.0f && max == 0.0f) return;  // that ring does not turn in this row
    EXPECT_FLOAT_EQ(s.min, min);
    EXPECT_EQ(s.drawn, min != max);
    if (s.drawn) {
        EXPECT_FLOAT_EQ(s.max, max);
    }
}

TEST(Lvl1EnemyManagerStageTable, ShieldsFromStage5To100) {
    for (const ShieldRow& row : kShields) {
        for (int32_t s = row.first; s <= row.last; ++s) {
            SCOPED_TRACE(testing::Message() << "stage " << s);
            const M::ShieldPlan p = M::ShieldPlanOf(s);
            EXPECT_EQ(p.plates, row.plates);
            // Rows without plates (stages 5 to 14 and 25 to 32) carry Kept only to fill the
            // column; the spin is not compared there.
            if (row.plates != P0) {
                EXPECT_EQ(p.plateSpin, row.spin);
            }
            EXPECT_EQ(p.layout, row.layout);
            EXPECT_EQ(p.arc1, row.arc1);
            EXPECT_EQ(p.arc3Pieces, row.arc3);
            ExpectSpeed(p.fullSpeed, row.fullMin, row.fullMax, "full ring");
            ExpectSpeed(p.arc1Speed, row.arc1Min, row.arc1Max, "Arc1 ring");
            ExpectSpeed(p.arc3Speed, row.arc3Min, row.arc3Max, "Arc3 ring");
            EXPECT_EQ(p.platesYellow, row.platesYellow);
            EXPECT_EQ(p.arc1Yellow, row.arc1Yellow);
            EXPECT_EQ(p.usingYellowShieldPieces, row.yellowPieces);
        }
    }
}

// The table has no column for the plates' speed, so it is sampled here: both ends of stages 22 to
// 24, the first stage with the optional pair, and both ends of the last row.
TEST(Lvl1EnemyManagerStageTable, PlateSpeeds) {
    // Stages 22 to 24 spin each plate in [0.6, 2]; the optional pair in [1, 3.5].
    for (int32_t s : {22, 24}) {
        const M::Speed speed = M::ShieldPlanOf(s).plateSpeed;
        EXPECT_TRUE(speed.drawn);
        EXPECT_FLOAT_EQ(speed.min, 0.6f);
        EXPECT_FLOAT_EQ(speed.max, 2.0f);
    }
    for (int32_t s : {33, 53, 100}) {
        const M::Speed speed = M::ShieldPlanOf(s).plateSpeed;
        EXPECT_TRUE(speed.drawn);
        EXPECT_FLOAT_EQ(speed.min, 1.0f);
        EXPECT_FLOAT_EQ(speed.max, 3.5f);
    }
}

// A draw that differs from the previous one is kept, so 2 after 0 of 4 stays 2. A repeat becomes
// the next index, wrapping at the number of choices: 2 after 2 of 3 would be 3 and becomes 0. With
// two choices this makes the result alternate whatever is drawn, and with one there is nothing
// else to move to.
TEST(Lvl1EnemyManagerStageTable, DifferentFromLast) {
    struct Case {
        int32_t draw, previous, choices, expected;
    };
    const Case cases[] = {
        {0, 0, 1, 0},                             // one choice: always 0
        {0, 0, 2, 1}, {1, 1, 2, 0}, {1, 0, 2, 1},  // two choices alternate
        {0, 0, 3, 1}, {2, 2, 3, 0}, {1, 2, 3, 1},  // three: a repeat moves one up, wrapping
        {0, 0, 4, 1}, {3, 3, 4, 0}, {2, 0, 4, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::DifferentFromLast(c.draw, c.previous, c.choices), c.expected)
            << c.draw << " after " << c.previous << " of " << c.choices;
}

TEST(Lvl1EnemyManagerStageTable, RingPlacementByKind) {
    struct Case {
        M::Kind kind;
        bool dangling, purple, group;
        float arc1, arc3, full, height;
    };
    const Case cases[] = {
        {M::kEnemyLVL1, false, false, false, 1.0f, 1.0f, 1.2f, 1.5f},
        {M::kEnemyLVL1, false, true, false, 1.0f, 1.0f, 1.2f, 1.6f},
        {M::kEnemyLVL1, true, false, false, 1.2f, 1.1f, 1.5f, 0.94f},
        {M::kEnemyLVL1, true, true, false, 1.2f, 1.1f, 1.5f, 1.1f},
        {M::kRabbit, false, false, false, 1.0f, 1.0f, 1.2f, 1.5f},
        {M::kFrontFacingCat, false, false, false, 1.0f, 1.0f, 1.2f, 1.32f},
        {M::kLeftFacingCat, false, false, false, 1.0f, 1.0f, 1.2f, 1.32f},
        {M::kEnemyLVL2, false, false, true, 1.2f, 1.2f, 1.5f, 2.0f},
        {M::kEnemyLVL2, false, false, false, 1.0f, 1.0f, 1.2f, 1.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " dangling " << c.dangling << " purple " << c.purple
                                        << " group " << c.group);
        const M::RingPlacement r = M::RingPlacementOf(c.kind, c.dangling, c.purple, c.group);
        // Each ring is scaled alike in x and y with z left at 1, and a single position, moved only
        // in height, serves all three rings.
        EXPECT_EQ(r.arc1Scale, Vec3(c.arc1, c.arc1, 1.0f));
        EXPECT_EQ(r.arc3Scale, Vec3(c.arc3, c.arc3, 1.0f));
        EXPECT_EQ(r.fullScale, Vec3(c.full, c.full, 1.0f));
        EXPECT_EQ(r.position, Vec3(0.0f, c.height, 0.0f));
    }
}

}  // namespace
}  // namespace pt
