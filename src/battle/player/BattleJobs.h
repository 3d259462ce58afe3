#pragma once
// The battle's per-frame batch work: the hero's walk, head bob and lean, the thrown
// weapons' flight, the hit rings, the damage numbers, the enemy's exhaust flames and
// the background drift. Each job record names the persistent arrays (and transform
// sets) it works on; the player controller fills the inputs, schedules the jobs in its
// frame tick and completes them in its late tick, touching nothing of theirs in between.
#include <array>
#include <span>
#include <vector>

#include "platform/Math.h"

namespace pt {

class Transform;

// The arrays the jobs keep from frame to frame, created once at the first battle
// set-up (CreateNativeArray) and released when the player controller is disabled.
struct BattleJobArrays {
    static constexpr int kWeapons = 30;
    static constexpr int kFlames = 5;
    static constexpr int kRings = 5;
    static constexpr int kDamageTexts = 12;
    static constexpr int kDecor = 63;

    // Walk, ears, head turn and exhaust pipes: one entry each.
    std::array<bool, 1> movingRightArray{true};
    std::array<bool, 1> movingLeftArray{false};
    std::array<bool, 1> disturbedPlayahEarArray{false};
    std::array<float, 1> playahEarTempFloatNewMathArray{};
    std::array<Vec3, 1> playahEarTempFloat3NewMathArray{};
    std::array<float, 1> centreCircleTempZValArray{0.0f};
    std::array<float, 1> centreCircleRotationSpeedArray{30.0f};
    std::array<float, 1> moveSpeedBoosterArray{1.0f};
    std::array<float, 1> playahHeadTempFloatNewMathArray{};
    std::array<Vec3, 1> playahHeadTempFloat3NewMathArray{};
    std::array<Vec3, 1> floatingPlatExhaustTempFloat3NewMathArray{};
    std::array<float, 1> floatingPlatExhaustTempFloatNewMathArray{};
    std::array<bool, 1> disturbedExhaustPipeArray{false};

    // Head bob and body lean.
    std::vector<Transform*> playahHeadXformAccessArray;
    std::array<Vec3, 1> playahHeadPosTempFloat3Array{};
    std::array<float, 1> playahHeadPosTempFloatXArray{};
    std::array<float, 1> playahHeadPosTempFloatYArray{};
    std::array<Vec3, 1> playahBodyRotTempFloat3Array{};
    std::array<float, 1> playahBodyRotTempFloatArray{};
    std::array<bool, 1> increasingHeadBobbingArray{false};
    std::array<float, 1> lerpT{0.0f};

    // Thrown weapons.
    std::array<int, kWeapons> flipRotIntArray{};
    std::array<Vec2, kWeapons> weaponInitialPosArray{};
    std::array<Vec2, kWeapons> moveDirectionArray{};
    std::array<float, kWeapons> weaponRBRot{};
    std::array<float, kWeapons> selectedFloat{};

    // Enemy exhaust flames.
    std::vector<Transform*> enemyExhaustFireXformAccessArray;
    std::array<bool, kFlames> increasingScaleYVal{};
    std::array<float, kFlames> lerpTDesu{};
    std::array<Vec3, kFlames> localScaleFloat3{};
    std::array<float, kFlames> localScaleFloat{};

    std::vector<Transform*> enemyHitRingXformAccessArray;
    std::vector<Transform*> dmgTextXformAccessArray;
    std::array<float, kDamageTexts> dmgTextScaleClampLimit{};
    std::vector<Transform*> bgStarsXformAccessArray;
    std::array<float, kDecor> bgStarsScrollingSpeed{};

    BattleJobArrays();
};

// The hero walks across the planet; ears and exhaust pipes spring back to rest.
struct MovementTaskJob {
    float deltaTime;
    std::span<bool, 1> movingRight;
    std::span<bool, 1> movingLeft;
    std::span<float, 1> playahEarTempFloatNewMath;
    std::span<Vec3, 1> playahEarTempFloat3NewMath;
    std::span<float, 1> centreCircleTempZVal;
    std::span<const float, 1> centreCircleRotationSpeed;
    std::span<const float, 1> moveSpeedBooster;
    std::span<float, 1> playahHeadTempFloatNewMath;
    std::span<Vec3, 1> playahHeadTempFloat3NewMath;
    std::span<Vec3, 1> floatingPlatExhaustTempFloat3NewMath;
    std::span<float, 1> floatingPlatExhaustTempFloatNewMath;
    std::span<bool, 1> disturbedExhaustPipe;
    std::span<bool, 1> disturbedPlayahEar;
    static MovementTaskJob For(BattleJobArrays& a, float deltaTime);
    void Execute() const;
};

// The head bobs, turns with the walk and leans back while the finger is down.
struct PostMovementTaskJob {
    float deltaTime;
    bool isPointerDown;
    std::span<const Vec3, 1> playahHeadTempFloat3NewMath;
    std::span<Vec3, 1> playahHeadPosTempFloat3;
    std::span<float, 1> playahHeadPosTempFloatX;
    std::span<float, 1> playahHeadPosTempFloatY;
    std::span<Vec3, 1> playahBodyRotTempFloat3;
    std::span<float, 1> playahBodyRotTempFloat;
    std::span<bool, 1> increasingHeadBobbing;
    std::span<float, 1> lerpT;
    static PostMovementTaskJob For(BattleJobArrays& a, float deltaTime, bool isPointerDown);
    void Execute(Transform& head) const;
};

// Thrown weapons spin and fly straight on.
struct WeaponThrowJob {
    static constexpr float kSpinDegreesPerSecond = 1500.0f;
    static constexpr float kFlightSpeed = 10.0f;
    float deltaTime;
    std::span<float> selectedFloat;
    std::span<const int> flipRotIntArray;
    std::span<Vec2> weaponInitialPosArray;
    std::span<const Vec2> moveDirectionArray;
    std::span<float> weaponRBRot;
    static WeaponThrowJob For(BattleJobArrays& a, float deltaTime);
    void Execute(int k) const;
};

// The enemy's exhaust flames pulse in length.
struct EnemyExhaustFireJob {
    float deltaTime;
    std::span<bool> increasingScaleYVal;
    std::span<float> lerpTDesu;
    std::span<Vec3> localScaleFloat3;
    std::span<float> localScaleFloat;
    static EnemyExhaustFireJob For(BattleJobArrays& a, float deltaTime);
    void Execute(int i, Transform& flame) const;
};

// A hit ring grows out of the point of impact.
struct EnemyHitRingJobXform {
    static constexpr float kGrowth = 12.0f;
    static constexpr float kLargest = 8.0f;
    float deltaTime;
    void Execute(Transform& ring) const;
};

// A damage number rises and grows to its largest size.
struct DMGTextJobXform {
    static constexpr float kRise = 3.5f;
    static constexpr float kHighest = 8.0f;
    static constexpr float kGrowth = 5.0f;
    float deltaTime;
    std::span<const float> dmgTextScaleClampLimit;
    void Execute(int i, Transform& text) const;
};

// The background decor drifts against the walk, a fixed amount every frame.
struct BGStarsJobXform {
    float deltaTime;
    bool movingRightBool;
    std::span<const float> bgStarsScrollingSpeed;
    void Execute(int i, Transform& decor) const;
};

}  // namespace pt
