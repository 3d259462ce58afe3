// Lvl1EnemyManager: the stage rules, pure functions of the stage number.
#include <span>

#include "battle/enemy/Lvl1EnemyManager.h"
#include "platform/SpriteRenderer.h"

namespace pt {

namespace {
using M = Lvl1EnemyManager;

// Health per stage of each band; stage 0 has a fixed health of its own.
constexpr int32_t kStage0Health = 70;
constexpr int32_t kHealthPerStageEarly = 150;  // stages 1 and 2
constexpr int32_t kHealthPerStageMid = 250;    // stages 3 and 4
constexpr int32_t kHealthPerStageLate = 385;   // stage 5 and above

// The health is a 32-bit product that wraps as such before it is widened.
Int128 StageHealth(int32_t perStage, int32_t stage) {
    // Multiplying in 64 bits avoids signed overflow, and the cast then keeps the low 32 bits. At
    // 385 per stage, stage 5577880 gives 2147483800, which wraps to -2147483496.
    return Int128(static_cast<int32_t>(static_cast<int64_t>(perStage) * static_cast<int64_t>(stage)));
}

// With drawn false, DrawSpeed takes no random value. Between(1.0f, 1.0f) would ask for the same
// speed but use a draw and shift everything drawn after it.
constexpr M::Speed Exactly(float s) { return {s, s, false}; }
constexpr M::Speed Between(float a, float b) { return {a, b, true}; }

// One row of the shield table: its plan holds from `firstStage` to the next row's.
struct ShieldRow {
    int32_t firstStage;
    M::ShieldPlan plan;
};

// Fields not set here keep the defaults of ShieldPlan; the helpers below add colours, pieces and
// ring speeds.
M::ShieldPlan Plan(M::Plates plates, M::PlateSpin spin, M::Speed plateSpeed, M::RingLayout layout) {
    M::ShieldPlan p;
    p.plates = plates;
    p.plateSpin = spin;
    p.plateSpeed = plateSpeed;
    p.layout = layout;
    return p;
}

// Yellow plates of stages 15 to 21.
M::ShieldPlan YellowPlates(M::Plates plates, M::PlateSpin spin) {
    // The empty speed is never read, because the rows use this helper with Still or Unchanged, and
    // ShowPlates draws a speed only for Drawn.
    M::ShieldPlan p = Plan(plates, spin, {}, M::kNoRings);
    p.platesYellow = true;
    p.usingYellowShieldPieces = true;
    return p;
}

// The yellow Arc1 ring of stages 25 to 32.
M::ShieldPlan YellowArc1(M::Arc1Pieces pieces, M::Speed speed) {
    // The spin has no effect here: with Plates::None, ShowPlates is not called.
    M::ShieldPlan p = Plan(M::Plates::None, M::PlateSpin::Unchanged, {}, M::kArc1Ring);
    p.arc1 = pieces;
    p.arc1Speed = speed;
    p.arc1Yellow = true;
    p.usingYellowShieldPieces = true;
    return p;
}

// From stage 33 on: the optional blue pair of plates in front of blue rings.
M::ShieldPlan BlueWithOptionalPair(M::RingLayout layout) {
    // The plate colour is not set in the plan; ApplyShieldPlan turns it blue when the pair is
    // actually drawn.
    M::ShieldPlan p = Plan(M::Plates::OptionalPair, M::PlateSpin::Drawn, Between(1.0f, 3.5f), layout);
    p.usingYellowShieldPieces = false;
    return p;
}

// The blue plates of stages 22 to 24, each spinning at a speed of its own.
M::ShieldPlan BluePlates() {
    M::ShieldPlan p = Plan(M::Plates::TwoWay, M::PlateSpin::Drawn, Between(0.6f, 2.0f), M::kNoRings);
    p.platesYellow = false;
    p.usingYellowShieldPieces = false;
    return p;
}

M::ShieldPlan BlueArc1(M::Arc1Pieces pieces, M::Speed arc1Speed) {
    M::ShieldPlan p = BlueWithOptionalPair(M::kArc1Ring);
    p.arc1 = pieces;
    p.arc1Speed = arc1Speed;
    // Must be set explicitly: the yellow Arc1 stages leave the shared flag true, and an empty
    // value would keep it so.
    p.arc1Yellow = false;
    return p;
}

M::ShieldPlan BlueArc3(int32_t pieces, M::Speed speed) {
    M::ShieldPlan p = BlueWithOptionalPair(M::kArc3Ring);
    p.arc3Pieces = pieces;
    p.arc3Speed = speed;
    return p;
}

M::ShieldPlan FullRing(M::Speed speed) {
    M::ShieldPlan p = BlueWithOptionalPair(M::kFullRing);
    p.fullSpeed = speed;
    return p;
}

M::ShieldPlan FullAndArc1(M::Arc1Pieces pieces, M::Speed fullSpeed, M::Speed arc1Speed) {
    M::ShieldPlan p = BlueWithOptionalPair(M::kFullAndArc1Rings);
    p.fullSpeed = fullSpeed;
    p.arc1 = pieces;
    p.arc1Speed = arc1Speed;
    p.arc1Yellow = false;
    return p;
}

std::span<const ShieldRow> ShieldRows() {
    using P = M::Plates;
    using S = M::PlateSpin;
    using A = M::Arc1Pieces;
    // Built once, on the first call, and kept for the life of the program, so the returned span
    // stays valid. Rows must stay in ascending order of firstStage, because ShieldPlanOf stops at
    // the first row beyond the stage.
    static const ShieldRow rows[] = {
        {5, M::ShieldPlan{}},
        {15, YellowPlates(P::OneOfThree, S::Still)},
        {17, YellowPlates(P::OneOfThree, S::Unchanged)},
        {20, YellowPlates(P::TwoWay, S::Unchanged)},
        {22, BluePlates()},
        {25, YellowArc1(A::OneAtRandom, Exactly(1.0f))},
        {27, YellowArc1(A::FirstAndSecondOrThird, Between(0.8f, 1.4f))},
        {28, YellowArc1(A::FirstThree, Between(0.8f, 1.4f))},
        {30, YellowArc1(A::All, Between(0.8f, 2.2f))},
        {33, BlueArc1(A::All, Between(0.8f, 3.0f))},
        {35, BlueArc3(1, Between(0.8f, 3.0f))},
        {37, BlueArc3(2, Between(1.0f, 3.5f))},
        {40, FullRing(Between(1.0f, 3.5f))},
        {43, FullAndArc1(A::OneAtRandom, Between(1.0f, 3.5f), Exactly(1.0f))},
        {46, FullAndArc1(A::FirstAndSecondOrThird, Between(1.0f, 3.5f), Between(0.8f, 2.0f))},
        {48, FullAndArc1(A::FirstThree, Between(1.0f, 3.5f), Between(0.8f, 3.0f))},
        {50, FullAndArc1(A::All, Between(1.0f, 3.5f), Between(2.0f, 3.5f))},
        {53, FullAndArc1(A::All, Between(3.0f, 5.0f), Between(3.0f, 5.0f))},
    };
    return rows;
}
}  // namespace

Lvl1EnemyManager::StageBand Lvl1EnemyManager::StageBandOf(int32_t stage) {
    StageBand b;
    // Negative stage numbers get the same band as stage 0.
    if (stage <= 0) {
        b.enemyHealth = Int128(kStage0Health);
        b.numberofEnemiesToActivate = 1;
        b.ground = kGround1;
        return b;
    }
    // Stages 1 to 4 draw among kind indexes 0 to 3; the last band raises the count to kKinds.
    b.numberofEnemiesToActivate = 4;
    if (stage <= 2) {
        b.enemyHealth = StageHealth(kHealthPerStageEarly, stage);
        b.ground = stage == 1 ? kGround2 : kGround3;
        return b;
    }
    // Set after the early returns above, so the sprites start to vary at stage 3.
    b.canChangeEnemySprite = true;
    if (stage <= 4) {
        // Stage 3 gives 750 and stage 4 gives 1000.
        b.enemyHealth = StageHealth(kHealthPerStageMid, stage);
        b.enemyLVL1DanglingBaseChance = 0.7f;
        b.ground = stage == 3 ? kGround4 : kGround5;
        return b;
    }
    // The per-stage rate applies to the whole stage number, not just to the stages past 4, so
    // health jumps from 1000 at stage 4 to 1925 at stage 5.
    b.enemyHealth = StageHealth(kHealthPerStageLate, stage);
    b.numberofEnemiesToActivate = kKinds;
    b.enemyLVL1DanglingBaseChance = 0.5f;
    b.ground = kGround5;
    b.groundDrawn = true;
    return b;
}

Lvl1EnemyManager::ShieldPlan Lvl1EnemyManager::ShieldPlanOf(int32_t stage) {
    ShieldPlan plan;
    // Each row reached replaces the plan before it. For stage 18 the rows 5, 15 and 17 are taken
    // in turn and row 20 ends the loop, leaving the plan of 17. Stages below 5 get the default
    // plan, and stages past 53 keep the last row.
    for (const ShieldRow& row : ShieldRows()) {
        if (row.firstStage > stage) break;
        plan = row.plan;
    }
    return plan;
}

// Expects a draw from 0 to choices - 1. A repeat moves on to the next choice, which makes that one
// likelier: with three choices after 1, draws 0, 1 and 2 give 0, 2 and 2. A previous value outside
// the range never matches, so the draw stands.
int32_t Lvl1EnemyManager::DifferentFromLast(int32_t draw, int32_t previous, int32_t choices) {
    if (draw != previous) return draw;
    return draw + 1 == choices ? 0 : draw + 1;
}

Lvl1EnemyManager::RingPlacement Lvl1EnemyManager::RingPlacementOf(Kind kind, bool danglingBase, bool purpleFigure,
                                                                  bool groupOfThree) {
    // The ring scales and heights the enemy is built with.
    constexpr Vec3 kScale1{1.0f, 1.0f, 1.0f};
    constexpr Vec3 kScale11{1.1f, 1.1f, 1.0f};
    constexpr Vec3 kScale12{1.2f, 1.2f, 1.0f};
    constexpr Vec3 kScale15{1.5f, 1.5f, 1.0f};
    constexpr Vec3 kPos11{0.0f, 1.1f, 0.0f};
    constexpr Vec3 kPos094{0.0f, 0.94f, 0.0f};
    constexpr Vec3 kPos15{0.0f, 1.5f, 0.0f};
    constexpr Vec3 kPos16{0.0f, 1.6f, 0.0f};
    constexpr Vec3 kPos132{0.0f, 1.32f, 0.0f};
    constexpr Vec3 kPos155{0.0f, 1.55f, 0.0f};
    constexpr Vec3 kPos2{0.0f, 2.0f, 0.0f};

    switch (kind) {
        case kEnemyLVL1:
            // The hanging base calls for larger rings set lower, at 0.94 instead of 1.5; the
            // purple figure lifts them to 1.1 with the base and 1.6 without.
            if (danglingBase) return {kScale12, kScale11, kScale15, purpleFigure ? kPos11 : kPos094};
            return {kScale1, kScale1, kScale12, purpleFigure ? kPos16 : kPos15};
        case kRabbit:
            return {kScale1, kScale1, kScale12, kPos15};
        case kFrontFacingCat:
        case kLeftFacingCat:
            return {kScale1, kScale1, kScale12, kPos132};
        case kEnemyLVL2:
            if (groupOfThree) return {kScale12, kScale12, kScale15, kPos2};
            return {kScale1, kScale1, kScale12, kPos155};
    }
    // Reached only by a value outside the cases above, which gets the same placement as the
    // rabbit.
    return {kScale1, kScale1, kScale12, kPos15};
}

void Lvl1EnemyManager::ApplyVariant(const SpriteGroup& group, int32_t index) {
    const auto i = static_cast<std::size_t>(index);
    // One index serves every slot of the group, which keeps its parts matching. A slot with too
    // few sprites keeps its picture; a negative index becomes a huge unsigned number and changes
    // nothing.
    for (const SpriteSlot& slot : group)
        if (slot.renderer != nullptr && i < slot.sprites.size()) slot.renderer->sprite = slot.sprites[i];
}

}  // namespace pt
