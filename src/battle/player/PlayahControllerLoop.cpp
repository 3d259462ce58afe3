// PlayahController: input, the frame tick, the physics tick and the late tick.
#include <cmath>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"

namespace pt {

namespace {
constexpr Vec3 kEarThrowPose{0.0f, 0.0f, 45.0f};
constexpr float kHoldingWeaponReturn = 2.0f;
constexpr float kEnemyDeathRocketDelay = 1.2f;
// The enemy's rest height, parking height, and its speeds in and out.
constexpr Vec2 kOriginalEnemyPos{0.0f, 1.3f};
constexpr float kEntranceSpeed = 6.0f;
constexpr float kRetreatDropTo = 0.5f;
constexpr float kRetreatDropSpeed = 8.0f;
constexpr float kRetreatClimbTo = 6.0f;
constexpr float kRetreatClimbSpeed = 12.0f;
constexpr float kKnockBackSpeed = 2.0f;
constexpr float kMoveBackClose = 0.01f;
constexpr float kMoveBackLerpMost = 0.9f;
// At a physics step of 0.02 the factor gains 0.0001 a tick, or 0.01 over two seconds, so the drift
// home starts very gently.
constexpr float kMoveBackLerpGrowth = 0.005f;
constexpr Vec3 kHoldingRestWeapPos{0.303f, -0.156f, 0.01f};
constexpr Vec3 kHoldingRestWeapRot{0.0f, 0.0f, 76.0f};

}  // namespace

// Switches between throwing while the screen is held (attackMode true) and throwing without a
// touch.
void PlayahController::changeATKMode() {
    // The four flags take the old mode, so this must come before the flip. Leaving held mode sets
    // them all and throwing starts by itself; returning to it clears them all and throwing stops
    // until the next touch.
    isPointerDown = isShooting = beginAtkCountdown = increaseDelaySpamTimer = attackMode;
    attackMode = !attackMode;
    ShowAttackMode();
}

// In held mode a touch starts throwing; otherwise it reverses the direction of movement.
void PlayahController::InputControlDown() {
    if (GetCurrentTempoInt == 0) Show(tutorialHandGO, false);
    if (attackMode) {
        if (arrays_) arrays_->disturbedPlayahEarArray[0] = true;
        beginAtkCountdown = true;
        // While a throw is still cooling down the delay is left alone, so quick taps do not
        // restart it.
        if (!spawnWeapOnce) increaseDelaySpamTimer = true;
        isPointerDown = true;
        isShooting = true;
        return;
    }
    isPointerDown = true;
    if (!arrays_) return;
    const bool mirrored = playahChildXformLocalScaleXFloat == -1.0f;
    const bool right = arrays_->movingRightArray[0];
    // The argument is true when the new direction is right and the player is not mirrored, or left
    // and mirrored. It uses the old direction, so it has to be worked out before the flip below.
    TurnExhaustPipes(right == mirrored);
    arrays_->movingRightArray[0] = !right;
    arrays_->movingLeftArray[0] = right;
}

void PlayahController::InputControlUp() {
    // isShooting stays set until RunCountdown has finished the delay, so even a tap shorter than a
    // frame gives one throw.
    if (attackMode) isPointerDown = false;
}

// Starts the enemy's retreat after a defeat. The push and drift are stopped first, because
// MoveEnemyKnockBack would otherwise place the enemy in the same physics ticks as
// MoveEnemyRetreat.
void PlayahController::YouFailed() {
    knockBackEffect = false;
    knockBackTimer = 0.0f;
    TimeToMoveBack = false;
    Show(touchAreaGO, false);
    isPointerDown = false;
    moveEnemyBack = true;
    moveEnemyBackDropFirst = true;
}

void PlayahController::Update() {
    // Set first, because the timers and jobs below all count with it.
    DeltaTime = world().time.smoothDeltaTime;
    if (beginGame) {
        PayOutReward();
        RunZeploCountDown();
        RecoverFromHitSlowMotion();
        RecoverFromDeathSlowMotion();
        RunThrowCycle();
        RunCountdown();
        if (returnHoldingWeapBool) {
            // Each throw sets this timer back to zero, so the held weapon returns to its rest pose
            // two seconds after the last one.
            startReturnHoldingWeap += DeltaTime;
            if (startReturnHoldingWeap >= kHoldingWeaponReturn) {
                if (holdingWeaponXform != nullptr) {
                    holdingWeaponXform->localPosition = kHoldingRestWeapPos;
                    holdingWeaponXform->SetLocalEulerAngles(kHoldingRestWeapRot);
                }
                returnHoldingWeapBool = false;
            }
        }
        // Tested every frame of the delay, so a weapon still in flight can win the battle before
        // the rocket is shown.
        if (ranOutOfAmmo && !runningSuccessfulDeathBoolOnlyOnce) {
            ranOutOfAmmoEnemyDeathRocketDelay += DeltaTime;
            if (ranOutOfAmmoEnemyDeathRocketDelay >= kEnemyDeathRocketDelay) {
                levelManager->DestroyedPlanetPSYes = true;
                ranOutOfAmmoEnemyDeathRocketDelay = 0.0f;
                ranOutOfAmmo = false;
                // The rocket's animation strikes the planet and ends in YouFailed.
                Show(EnemyDeathRocketGO, true);
                failedDeathCamShake = true;
                tempoCamXformRot = 0.0f;
            }
        }
        // Comes after the throw cycle so that the ear angle read for the jobs is the pose just set
        // there.
        ScheduleBattleJobs();
    }
    ScheduleAlwaysJobs();
}

// Throws one weapon when the delay has run out and RunCountdown has released the lock.
void PlayahController::RunThrowCycle() {
    runningCritCheckTimer += DeltaTime;
    if (!isShooting) return;
    if (ammoAmount <= 0) {
        // Held mode with the pointer up is the state in which RunCountdown ends the shooting.
        attackMode = true;
        Show(touchAreaGO, false);
        isPointerDown = false;
        ShowAttackMode();
        return;
    }
    if (delaySpam <= 0.0f && !spawnWeapOnce) {
        if (playahArmAnim != nullptr) {
            playahArmAnim->SetEnabled(true);
            playahArmAnim->Play(playahArmAnim->defaultState);
        }
        for (Transform* ear : playahEarXforms)
            if (ear != nullptr) ear->SetLocalEulerAngles(kEarThrowPose);
        SpawnBullet();
        startReturnHoldingWeap = 0.0f;
        returnHoldingWeapBool = true;
        // Locks out further throws while delaySpam is still near zero at the start of the next
        // cycle.
        spawnWeapOnce = true;
    }
}

// Each phase change takes a frame of its own, so the pace is counted in frames.
void PlayahController::RunCountdown() {
    if (!beginAtkCountdown) return;
    if (increaseDelaySpamTimer) {
        // The delay climbs past half the maximum and then falls below zero, so the maximum is
        // roughly the length of a full cycle. With a maximum of 0.4 and frames of 0.02 it takes
        // about 25 frames, not 20, because of the overshoot and the phase changes.
        if (delaySpam <= delaySpamMAXVAL * 0.5f) {
            delaySpam += DeltaTime;
        } else {
            increaseDelaySpamTimer = false;
        }
    } else if (delaySpam >= 0.0f) {
        delaySpam -= DeltaTime;
    } else {
        spawnWeapOnce = false;
        // The finger is checked only here, at the end of a cycle. Without a release, or outside
        // held mode, the next cycle begins.
        if (attackMode && !isPointerDown) {
            isShooting = false;
            beginAtkCountdown = false;
        } else {
            beginAtkCountdown = true;
            increaseDelaySpamTimer = true;
        }
    }
}

// Applies to the physics bodies what the jobs left in the arrays, and moves the enemy. It relies
// on LateUpdate having completed those jobs.
void PlayahController::FixedUpdate() {
    FixedDeltaTime = world().time.fixedDeltaTime;
    const float step = FixedDeltaTime;
    MoveEnemyKnockBack(step);
    if (arrays_) {
        for (int k = 0; k < kPoolSize; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Only copies marked as in use are moved; the others keep their place.
            if (!weaponRB2DBool[i] || weaponPrefabCloneRB2D[i] == nullptr) continue;
            weaponPrefabCloneRB2D[i]->MovePosition(arrays_->weaponInitialPosArray[i]);
            weaponPrefabCloneRB2D[i]->SetRotation(arrays_->weaponRBRot[i]);
        }
        if (playahPlanetXform != nullptr) playahPlanetXform->SetLocalEulerAngles({0.0f, 0.0f, arrays_->centreCircleTempZValArray[0]});
    }
    MoveEnemyEntrance(step);
    MoveEnemyRetreat(step);
}

// EnemyMastahXform must not be null; the three movers check it before they call.
Vec2 PlayahController::EnemyPosition() const {
    const Vec3 p = EnemyMastahXform->localPosition;
    return {p.x, p.y};
}

// Goes through the physics body when there is one; otherwise it sets the transform and keeps its
// depth.
void PlayahController::PlaceEnemy(Vec2 at) {
    if (enemyRB2D != nullptr) {
        enemyRB2D->MovePosition(at);
    } else {
        EnemyMastahXform->localPosition = {at.x, at.y, EnemyMastahXform->localPosition.z};
    }
}

void PlayahController::MoveEnemyKnockBack(float step) {
    if (EnemyMastahXform == nullptr) return;
    if (knockBackEffect) {
        if (knockBackTimer > 0.0f) {
            knockBackTimer -= step;
            const Vec2 p = EnemyPosition();
            // With a direction of (0, -1) and a step of 0.02, the enemy rises by 0.04.
            PlaceEnemy({p.x - knockBackFloat3.x * step * kKnockBackSpeed, p.y - knockBackFloat3.y * step * kKnockBackSpeed});
        } else {
            knockBackTimer = 0.0f;
            knockBackEffect = false;
            TimeToMoveBack = true;
        }
        return;
    }
    const Vec2 p = EnemyPosition();
    // The flag stays up after arrival; the distance test is what stops the movement.
    if (TimeToMoveBack && glm::length(kOriginalEnemyPos - p) > kMoveBackClose) {
        if (moveEnemyBackLerpT < kMoveBackLerpMost) moveEnemyBackLerpT += step * kMoveBackLerpGrowth;
        PlaceEnemy(p + (kOriginalEnemyPos - p) * moveEnemyBackLerpT);
    }
}

void PlayahController::MoveEnemyEntrance(float step) {
    if (!summoningEnemy || EnemyMastahXform == nullptr) return;
    const Vec2 p = EnemyPosition();
    // The test comes before the move, so the enemy comes to rest slightly low: with a step of 0.02
    // it stops up to 0.12 below 1.3.
    if (p.y >= kOriginalEnemyPos.y) {
        PlaceEnemy({p.x, p.y - kEntranceSpeed * step});
        return;
    }
    if (summoningEnemyDuration >= 0.0f) {
        summoningEnemyDuration -= step;
        return;
    }
    Show(summoningEnemyGO, false);
    Show(floatingEmbersGO, true);
    summoningEnemy = false;
}

// Runs in two phases: down past 0.5, then up past 6, and only then the defeat screen.
void PlayahController::MoveEnemyRetreat(float step) {
    if (!moveEnemyBack || EnemyMastahXform == nullptr) return;
    const Vec2 p = EnemyPosition();
    if (moveEnemyBackDropFirst) {
        if (p.y >= kRetreatDropTo) {
            PlaceEnemy({p.x, p.y - kRetreatDropSpeed * step});
        } else {
            moveEnemyBackDropFirst = false;
        }
        return;
    }
    if (p.y <= kRetreatClimbTo) {
        PlaceEnemy({p.x, p.y + kRetreatClimbSpeed * step});
        return;
    }
    LostBattleScreen();
    moveEnemyBack = false;
}

void PlayahController::LateUpdate() {
    ScaleTime = world().time.timeScale;
    // Comes before the beginGame test because these jobs are scheduled outside the battle too.
    CompleteAlwaysJobs();
    if (!beginGame) return;
    CompleteBattleJobs();
    FaceAndSweep();
    // The victory shake wins if both flags are set.
    if (successDeathCamShake) {
        ShakeCameraAfterVictory();
    } else if (failedDeathCamShake) {
        ShakeCameraAfterFailure();
    }
}

void PlayahController::OnDisable() {
    // Both completions must come before the arrays are freed, as running jobs still use them.
    CompleteAlwaysJobs();
    CompleteBattleJobs();
    DisposuhNativeArray();
}

}  // namespace pt
