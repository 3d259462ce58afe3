/*
 * Advances the battle's small animations by one frame. The BattleJobArrays constructor sets the
 * starting values and per-item tables, For binds spans to those arrays without copying them, and
 * Execute moves the values on, leaving results in the arrays or on the transform it is given.
 * Phases and angles carry over to the next frame through the arrays, which must outlive the jobs.
 * PostMovementTaskJob reads the head turn that MovementTaskJob writes, so the walk has to run
 * first for the turn to be current.
 */
#include "battle/player/BattleJobs.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace pt {

namespace {
// Ears and pipes read above this angle are tilted the negative way (read as 270..360).
constexpr float kNegativeTilt = 270.0f;
// Below this angle they are back at rest.
constexpr float kRestAngle = 1.0f;
constexpr float kEarSpring = 70.0f;
constexpr float kPipeSpring = 35.0f;
constexpr float kHeadTurnPerDegree = 1.0f / 3.0f;
constexpr float kBobRate = 3.0f;
constexpr float kBobHeight = 0.037999988f;
constexpr float kHeadRestY = 0.28f;
constexpr float kHeadDrift = 0.15f;
constexpr float kHeadThrowX = 0.024f;
constexpr float kBodyLeanBack = 349.56f;
constexpr float kBodyUpright = 359.0f;
constexpr float kBodyRecovery = 15.0f;
constexpr float kFlameRate = 2.0f;
constexpr float kFlameStretch = 0.19999999f;
constexpr float kFlameShortest = 0.8f;

// One swing of a 0..1 phase: up at `rate` a second, then down, turning at the ends.
void Swing(bool& increasing, float& phase, float rate, float dt) {
    const float turn = increasing ? 1.0f : 0.0f;
    // The direction is chosen from the phase before the step, so the phase can overshoot an end by
    // up to one step before it turns. At rate 3 and 0.02 s a step is 0.06: 0.96 rises to 1.02, and
    // the next call brings it back to 0.96.
    increasing = phase < turn;
    phase += dt * (increasing ? rate : -rate);
}

Vec3 ClampEach(Vec3 v, float lo, float hi) {
    return {std::clamp(v.x, lo, hi), std::clamp(v.y, lo, hi), std::clamp(v.z, lo, hi)};
}
}  // namespace

BattleJobArrays::BattleJobArrays() {
    selectedFloat.fill(1.0f);
    // The first six numbers stop growing at scale 1.0, the last six at 1.15.
    for (int i = 0; i < kDamageTexts; ++i) dmgTextScaleClampLimit[static_cast<std::size_t>(i)] = i < kDamageTexts / 2 ? 1.0f : 1.15f;
    // Nearer decor drifts faster: the two foreground planets most, the far stars least.
    struct Band {
        int last;
        float speed;
    };
    // Each last is the final index of its band, inclusive and in rising order: 0 and 1 take the
    // first speed, 2 the second, 3 to 5 the third. The final entry must reach kDecor - 1, here 62,
    // or the search below would run past the table.
    constexpr Band kBands[] = {{1, 0.025f},   {2, 0.008f},   {5, 0.0025f},  {8, 0.0015f},  {11, 0.0005f},
                               {18, 0.00035f}, {32, 0.0002f}, {47, 0.0001f}, {62, 0.00005f}};
    int band = 0;
    for (int i = 0; i < kDecor; ++i) {
        while (i > kBands[band].last) ++band;
        bgStarsScrollingSpeed[static_cast<std::size_t>(i)] = kBands[band].speed;
    }
}

// The initialisers follow the member order of the struct. Many of the spans share a type, so two
// swapped entries would still compile.
MovementTaskJob MovementTaskJob::For(BattleJobArrays& a, float deltaTime) {
    return {deltaTime,
            a.movingRightArray,
            a.movingLeftArray,
            a.playahEarTempFloatNewMathArray,
            a.playahEarTempFloat3NewMathArray,
            a.centreCircleTempZValArray,
            a.centreCircleRotationSpeedArray,
            a.moveSpeedBoosterArray,
            a.playahHeadTempFloatNewMathArray,
            a.playahHeadTempFloat3NewMathArray,
            a.floatingPlatExhaustTempFloat3NewMathArray,
            a.floatingPlatExhaustTempFloatNewMathArray,
            a.disturbedExhaustPipeArray,
            a.disturbedPlayahEarArray};
}

void MovementTaskJob::Execute() const {
    // Settles the two flags in turn: both false becomes left, while both true stays so and counts
    // as right in the step below.
    const bool runningR = movingRight[0] && !movingLeft[0];
    movingLeft[0] = !runningR;
    const bool runningL = movingLeft[0] && !movingRight[0];
    movingRight[0] = !runningL;

    // With the starting speed of 30, a booster of 1 and a frame of 1/60 s, the step is 0.5.
    const float step = centreCircleRotationSpeed[0] * moveSpeedBooster[0] * deltaTime;
    centreCircleTempZVal[0] += movingRight[0] ? -step : step;

    float& ear = playahEarTempFloatNewMath[0];
    // A disturbed ear above 270 climbs towards 360; otherwise it falls. In 0.1 s, 300 becomes 307
    // and 20 becomes 13.
    const float earRate = ear > kNegativeTilt && disturbedPlayahEar[0] ? -kEarSpring : kEarSpring;
    ear -= earRate * deltaTime;
    playahEarTempFloat3NewMath[0] = {0.0f, 0.0f, ear};
    disturbedPlayahEar[0] = ear > kRestAngle;

    // The absolute value turns the head the same way on both sides of zero: -30 and 30 both give
    // 10.
    playahHeadTempFloatNewMath[0] = std::fabs(centreCircleTempZVal[0]) * kHeadTurnPerDegree;
    playahHeadTempFloat3NewMath[0] = {0.0f, 0.0f, playahHeadTempFloatNewMath[0]};

    float& pipe = floatingPlatExhaustTempFloatNewMath[0];
    // Same rule as the ear at half the speed, with the signs reversed because this rate is added,
    // not subtracted.
    const float pipeRate = disturbedExhaustPipe[0] && pipe > kNegativeTilt ? kPipeSpring : -kPipeSpring;
    pipe += pipeRate * deltaTime;
    floatingPlatExhaustTempFloat3NewMath[0] = {0.0f, 0.0f, pipe};
    disturbedExhaustPipe[0] = pipe > kRestAngle;
}

PostMovementTaskJob PostMovementTaskJob::For(BattleJobArrays& a, float deltaTime, bool isPointerDown) {
    return {deltaTime,
            isPointerDown,
            a.playahHeadTempFloat3NewMathArray,
            a.playahHeadPosTempFloat3Array,
            a.playahHeadPosTempFloatXArray,
            a.playahHeadPosTempFloatYArray,
            a.playahBodyRotTempFloat3Array,
            a.playahBodyRotTempFloatArray,
            a.increasingHeadBobbingArray,
            a.lerpT};
}

void PostMovementTaskJob::Execute(Transform& head) const {
    Swing(increasingHeadBobbing[0], lerpT[0], kBobRate, deltaTime);
    playahHeadPosTempFloatY[0] = lerpT[0] * kBobHeight + kHeadRestY;

    // Zero while the finger is down, which stops both recoveries. After release, x falls from
    // 0.024 to zero in 0.16 s and the lean climbs from 349.56 to 359 in about 0.63 s.
    const float held = isPointerDown ? 0.0f : 1.0f;
    float& x = playahHeadPosTempFloatX[0];
    if (x > 0.0f) x -= kHeadDrift * deltaTime * held;
    if (isPointerDown) x = kHeadThrowX;

    float& lean = playahBodyRotTempFloat[0];
    if (lean < kBodyUpright) lean += kBodyRecovery * deltaTime * held;
    if (isPointerDown) lean = kBodyLeanBack;
    // The clamp also lifts a lean that still holds its initial 0 straight to 349.56.
    lean = std::clamp(lean, kBodyLeanBack, kBodyUpright);
    playahBodyRotTempFloat3[0] = {0.0f, 0.0f, lean};

    playahHeadPosTempFloat3[0] = {x, playahHeadPosTempFloatY[0], 0.0f};
    head.localPosition = playahHeadPosTempFloat3[0];
    head.SetLocalEulerAngles(playahHeadTempFloat3NewMath[0]);
}

WeaponThrowJob WeaponThrowJob::For(BattleJobArrays& a, float deltaTime) {
    return {deltaTime, a.selectedFloat, a.flipRotIntArray, a.weaponInitialPosArray, a.moveDirectionArray, a.weaponRBRot};
}

void WeaponThrowJob::Execute(int k) const {
    const auto i = static_cast<std::size_t>(k);
    // Only a flip value of exactly 1 spins the positive way; the initial 0 spins the other way. A
    // frame of 1/60 s turns the weapon by 25 degrees.
    selectedFloat[i] = flipRotIntArray[i] == 1 ? 1.0f : -1.0f;
    weaponRBRot[i] += deltaTime * kSpinDegreesPerSecond * selectedFloat[i];
    // The direction is not normalised here, so its length scales the flight speed.
    weaponInitialPosArray[i] += moveDirectionArray[i] * kFlightSpeed * deltaTime;
}

EnemyExhaustFireJob EnemyExhaustFireJob::For(BattleJobArrays& a, float deltaTime) {
    return {deltaTime, a.increasingScaleYVal, a.lerpTDesu, a.localScaleFloat3, a.localScaleFloat};
}

void EnemyExhaustFireJob::Execute(int i, Transform& flame) const {
    const auto k = static_cast<std::size_t>(i);
    bool increasing = increasingScaleYVal[k];
    Swing(increasing, lerpTDesu[k], kFlameRate, deltaTime);
    increasingScaleYVal[k] = increasing;
    // A phase of 0 to 1 gives a length of 0.8 to 1.0, plus the slight overshoot of the swing.
    localScaleFloat[k] = lerpTDesu[k] * kFlameStretch + kFlameShortest;
    localScaleFloat3[k] = {1.0f, localScaleFloat[k], 1.0f};
    flame.localScale = localScaleFloat3[k];
}

void EnemyHitRingJobXform::Execute(Transform& ring) const {
    // From scale 0 a ring reaches its limit of 8 in two thirds of a second and then stays there.
    ring.localScale = ClampEach(ring.localScale + Vec3(kGrowth * deltaTime), 0.0f, kLargest);
}

void DMGTextJobXform::Execute(int i, Transform& text) const {
    text.localPosition.y = std::clamp(text.localPosition.y + kRise * deltaTime, 0.0f, kHighest);
    // From scale 0 a number is fully grown after 0.2 s or 0.23 s, depending on its limit, long
    // before it could climb the full 8 units.
    text.localScale = ClampEach(text.localScale + Vec3(kGrowth * deltaTime), 0.0f, dmgTextScaleClampLimit[static_cast<std::size_t>(i)]);
}

void BGStarsJobXform::Execute(int i, Transform& decor) const {
    const float drift = bgStarsScrollingSpeed[static_cast<std::size_t>(i)];
    // The sign matches the walk, where moving right also subtracts. The speed is a distance per
    // call, so the pace follows the frame rate: 0.025 at 60 calls a second makes 1.5 units.
    decor.localPosition.x += movingRightBool ? -drift : drift;
}

}  // namespace pt
