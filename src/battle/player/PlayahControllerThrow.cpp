// PlayahController: one throw from the pool of 30 copies, and each copy's flight.
#include "battle/player/PlayahController.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"

namespace pt {

namespace {
// Two throws this close together make the second one critical.
constexpr float kCriticalWindow = 0.5f;
// Largest sideways shift of the aim point, to either side of the enemy's x; the height is not
// spread.
constexpr float kAimSpread = 0.55f;
// Launch orientation and offset from the hero, facing normally and mirrored.
const Quat kOriginalRotQuaternion{0.9238f, 0.0f, 0.0f, 0.38268f};
const Quat kFlippedRotQuaternion{0.0f, 0.38268f, 0.9238f, 0.0f};
constexpr Vec3 kAdditionalOriginalPos{0.2f, -0.5f, 0.0f};
constexpr Vec3 kAdditionalFlippedPos{-0.2f, -0.4f, 0.0f};
constexpr Vec3 kHoldingATKWeapPos{-0.28f, -0.171f, 0.01f};
constexpr Vec3 kHoldingATKWeapRot{0.0f, 180.0f, 76.0f};
// The copy's trail shows a moment after the throw, then the sound; it is gone 1.6 s after.
constexpr float kTrailWait = 0.05f;
constexpr float kDeactivateWait = 1.5f;
constexpr float kThrowPitchLow = 1.0f;
constexpr float kThrowPitchHigh = 1.2f;
}  // namespace

// Uses the copy at weaponPrefabPoolCount and writes its flight data into that same slot of the
// per-copy arrays. With no ammunition it launches nothing and ends the press instead.
void PlayahController::SpawnBullet() {
    if (ammoAmount <= 0) {
        if (!runningSuccessfulDeathBoolOnlyOnce) ranOutOfAmmo = true;
        isPointerDown = false;
        delaySpam = delaySpamMAXVAL;
        // An empty attempt also restarts the critical window, as a real throw does.
        prevPointerDownTimer = runningCritCheckTimer;
        return;
    }
    --ammoAmount;
    // Must be worked out before the timer is stored at the end, or the gap would be 0 and every
    // throw critical. Presses at 3.0 and 3.4 leave a gap of 0.4, which is critical; 3.0 and 3.6 do
    // not.
    canUseCritDMG = runningCritCheckTimer - prevPointerDownTimer <= kCriticalWindow;
    ShowAmmo();
    if (ammoAmount <= 0 && !runningSuccessfulDeathBoolOnlyOnce) ranOutOfAmmo = true;

    const int k = weaponPrefabPoolCount;
    const auto i = static_cast<std::size_t>(k);
    // The flight sequence turns the trail on but not off, so a reused copy may still have it on;
    // hide it before the copy jumps to the launch point.
    if (weaponPrefabCloneTrail[i] != nullptr) weaponPrefabCloneTrail[i]->SetActive(false);

    const bool facingNormally = playahChildXform->localScale.x != -1.0f;
    const int flip = facingNormally ? 1 : -1;
    Transform& copy = *weaponPrefabCloneXform[i];
    copy.localRotation = facingNormally ? kOriginalRotQuaternion : kFlippedRotQuaternion;
    const Vec3 launch = playahChildXform->position() + (facingNormally ? kAdditionalOriginalPos : kAdditionalFlippedPos);
    weaponInitialPos = launch;
    copy.localPosition = launch;

    arrays_->flipRotIntArray[i] = flip;
    weaponRB2DBool[i] = true;
    Rigidbody2D& body = *weaponPrefabCloneRB2D[i];
    // A copy still active from an earlier throw has its physics body moved along with its
    // transform.
    if (weaponPrefabClone[i]->activeSelf()) body.SetPosition({launch.x, launch.y});
    body.SetSimulated(true);
    weaponPrefabClone[i]->SetActive(true);
    // The index is handed over by value because weaponPrefabPoolCount moves on before the
    // sequence's waits are over.
    StartSequence(ActivateWeaponPrefabCloneCO(k));

    // Aim at the enemy as it stands now, spread a little sideways.
    enemyPosFloat3 = EnemyMastahXform->localPosition;
    const float spread = random->Range(-kAimSpread, kAimSpread);
    enemyPos = {spread + enemyPosFloat3.x, enemyPosFloat3.y, enemyPosFloat3.z};
    enemyPosFloat2 = {enemyPos.x, enemyPos.y};
    const Vec2 from{launch.x, launch.y};
    arrays_->weaponInitialPosArray[i] = from;
    // Only the direction is kept, at length 1. A launch from (0.2, -3.5) at an aim point of (0.2,
    // 0.5) gives (0, 4), stored as (0, 1).
    arrays_->moveDirectionArray[i] = glm::normalize(enemyPosFloat2 - from);

    // Copies are taken in a ring: after 28 comes 29, then 0 again.
    weaponPrefabPoolCount = k < kPoolSize - 1 ? k + 1 : 0;
    if (holdingWeaponXform != nullptr) {
        holdingWeaponXform->localPosition = kHoldingATKWeapPos;
        holdingWeaponXform->SetLocalEulerAngles(kHoldingATKWeapRot);
    }
    prevPointerDownTimer = runningCritCheckTimer;
}

Sequence PlayahController::ActivateWeaponPrefabCloneCO(int trailInt) {
    const auto i = static_cast<std::size_t>(trailInt);
    co_await Wait(kTrailWait);
    if (weaponPrefabCloneTrail[i] != nullptr) weaponPrefabCloneTrail[i]->SetActive(true);
    co_await Wait(kTrailWait);
    levelManager->PlaySound(levelManager->weapahnThrowSound, random->Range(kThrowPitchLow, kThrowPitchHigh));
    co_await Wait(kDeactivateWait);
    // Ends a flight that met nothing; a copy that hit the enemy or a shield was already switched
    // off by its WeaponManager.
    weaponPrefabClone[i]->SetActive(false);
    weaponPrefabCloneRB2D[i]->SetSimulated(false);
}


}  // namespace pt
