/*
 * Turns a thrown weapon's touch into the enemy's visible reaction, and takes shields and sprites
 * away when they are done with. A contact passes the gate, records both positions, and from them
 * drives the coins, explosions, facing, hit direction and star pieces; KnockGateCO then opens the
 * gate again. The operations in the table can be run by name, and those that remove rings or the
 * enemy's sprites rely on the piece counts and kind held in the fields at that moment.
 */
#include "battle/enemy/Lvl1EnemyManager.h"

#include "battle/player/PlayahController.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/PhysicsLayer.h"

namespace pt {

namespace {
constexpr int kHitPulseMs = 5;
// A hit this close to level with the enemy leaves its facing as it was.
constexpr float kFacingDeadZone = 0.03f;
constexpr int kExplosionParticles = 16;
constexpr int kExplosionChild1Particles = 1;
constexpr int kExplosionChild2Particles = 8;

void Emit(ParticleSystem* ps, int count) {
    if (ps != nullptr) ps->Emit(count);
}
}  // namespace

Lvl1EnemyManager::Lvl1EnemyManager() = default;

const OperationTable* Lvl1EnemyManager::Ops() const {
    static const Operations<Lvl1EnemyManager> ops{
        {"SettingEnemyActive", &Lvl1EnemyManager::SettingEnemyActive},
        {"DisableHitScaleAnime", &Lvl1EnemyManager::DisableHitScaleAnime},
        {"CheckingToDeactivateArc1Mastah", &Lvl1EnemyManager::CheckingToDeactivateArc1Mastah},
        {"CheckingToDeactivateArc3Mastah", &Lvl1EnemyManager::CheckingToDeactivateArc3Mastah},
        {"CheckingToDeactivateEnemySprites", &Lvl1EnemyManager::CheckingToDeactivateEnemySprites},
        {"TurnOffAllShields", &Lvl1EnemyManager::TurnOffAllShields},
    };
    return &ops;
}

void Lvl1EnemyManager::Reflect(FieldVisitor& v) {
    v.Field("getTempoCurrentLVLInt", getTempoCurrentLVLInt);
    v.Field("jibunReverseVibrationYes", jibunReverseVibrationYes);
    // Shown as text because the value is 128 bits wide.
    v.Text("enemyHealth", [this] { return enemyHealth.ToString(); });
    v.Field("numberofEnemiesToActivate", numberofEnemiesToActivate);
    v.Field("enemyLVL1DanglingBaseChance", enemyLVL1DanglingBaseChance);
    v.Field("canChangeEnemySprite", canChangeEnemySprite);
    v.Field("enemyActiveINT", enemyActiveINT);
    v.Field("prevEnemyActiveINT", prevEnemyActiveINT);
    v.Field("CircleShieldNomborInt", CircleShieldNomborInt);
    v.Field("totalArc1ShieldINT", totalArc1ShieldINT);
    v.Field("totalArc3ShieldINT", totalArc3ShieldINT);
    v.Field("Arc1ShieldChanceINT", Arc1ShieldChanceINT);
    v.Field("RectShieldChanceINT", RectShieldChanceINT);
    v.Field("prevRectShieldINT", prevRectShieldINT);
    v.Field("usingYellowShieldPieces", usingYellowShieldPieces);
    v.Field("enemyLVL1TypeINT", enemyLVL1TypeINT);
    v.Field("enemyLVL2TypeINT", enemyLVL2TypeINT);
    v.Field("maxCoinAmtToGenerateOnEnemyHit", maxCoinAmtToGenerateOnEnemyHit);
    v.Field("minCoinAmtToGenerateOnEnemyHit", minCoinAmtToGenerateOnEnemyHit);
    v.Field("currentEnemyPos", currentEnemyPos);
    v.Field("currentWeaponPos", currentWeaponPos);
    v.Field("attackedDirectionFloat3", attackedDirectionFloat3);
    v.Field("knockingOnce", knockingOnce);
    v.Objects("EnemyArrayGO", EnemyArrayGO);
    v.Objects("RectShieldGO", RectShieldGO);
    v.Objects("Arc1ShieldGO", Arc1ShieldGO);
    v.Objects("Arc3ShieldGO", Arc3ShieldGO);
    v.Object("CircleArc1ShieldMastahGO", CircleArc1ShieldMastahGO);
    v.Object("CircleArc3ShieldMastahGO", CircleArc3ShieldMastahGO);
    v.Object("CircleFullArcShieldMastahGO", CircleFullArcShieldMastahGO);
    v.Object("EnemyLVL1BottomDanglingBaseGO", EnemyLVL1BottomDanglingBaseGO);
    v.Ref("thePlayah", thePlayah);
}

void Lvl1EnemyManager::Start() { SettingEnemyActive(); }

void Lvl1EnemyManager::OnTriggerEnter2D(GameObject& other) {
    // While the gate is shut a further weapon gets no reaction at all: no vibration, coins, turn
    // or animation.
    if (other.layer != kThrownWeaponLayer || knockingOnce) return;
    // The flag is reversed: 0 lets the device vibrate.
    if (jibunReverseVibrationYes == 0 && device != nullptr) device->Vibrate(kHitPulseMs);
    // Both positions are local, so comparing them below holds only while the enemy's and the
    // weapon's parents share one frame of reference.
    currentEnemyPos = EnemyMastahXform->localPosition;
    // The weapon's own contact handler writes this too; which side hears of the contact
    // first is the physics engine's choice, so the enemy takes it as well.
    currentWeaponPos = other.transform.localPosition;

    if (CoinGeneratorPSXform != nullptr) CoinGeneratorPSXform->localPosition = currentEnemyPos;
    // The upper bound is left out of the draw: with bounds 5 and 11 a hit sprays 5 to 10 coins.
    Emit(CoinGeneratorPS, random->Range(minCoinAmtToGenerateOnEnemyHit, maxCoinAmtToGenerateOnEnemyHit));
    if (novaSmallExplosionsPSXform != nullptr) novaSmallExplosionsPSXform->localPosition = currentWeaponPos;
    Emit(novaSmallExplosionMastahPS, kExplosionParticles);
    Emit(novaSmallExplosionChild1PS, kExplosionChild1Particles);
    Emit(novaSmallExplosionChild2PS, kExplosionChild2Particles);

    if (EnemySqueezeXform != nullptr) {
        // With the enemy at x = 0, a weapon at -0.5 gives 0.5 and the unturned pose, and one at
        // 0.5 gives the pose turned 180 degrees about y. At 0.02 neither test passes.
        if (currentEnemyPos.x - currentWeaponPos.x > kFacingDeadZone) {
            EnemySqueezeXform->SetLocalEulerAngles(originalZeroFloat3);
        } else if (currentWeaponPos.x - currentEnemyPos.x > kFacingDeadZone) {
            EnemySqueezeXform->SetLocalEulerAngles(flippedRotFloat3);
        }
    }
    const Vec3 toWeapon = currentWeaponPos - currentEnemyPos;
    // A unit vector from enemy to weapon: an offset of (3, 4, 0) becomes (0.6, 0.8, 0). Equal
    // positions have no direction, and normalizing them would divide by zero, so they give a zero
    // vector.
    attackedDirectionFloat3 = glm::length(toWeapon) > 0.0f ? glm::normalize(toWeapon) : Vec3(0.0f);

    if (EnemyHitAnim != nullptr) {
        // DisableHitScaleAnime switches the animator off when the animation ends, so each hit must
        // enable it again before playing the state.
        EnemyHitAnim->SetEnabled(true);
        EnemyHitAnim->Play("enemyMastahHit");
    }
    thePlayah->SpawnEnemyHitStarPieces(currentEnemyPos);
    StartSequence(KnockGateCO());
    knockingOnce = true;
}

Sequence Lvl1EnemyManager::KnockGateCO() {
    co_await Wait(knockGateWait);
    knockingOnce = false;
}

void Lvl1EnemyManager::DisableHitScaleAnime() {
    if (EnemyHitAnim != nullptr) EnemyHitAnim->SetEnabled(false);
}

void Lvl1EnemyManager::CheckingToDeactivateArc1Mastah() {
    // Must run once per broken piece. From a count of 4, three calls only count down; the fourth
    // reaches 0, stops the ring's body and hides the ring. A count too high would leave an empty
    // ring standing.
    totalArc1ShieldINT -= 1;
    if (totalArc1ShieldINT > 0) return;
    Simulate(Arc1RB2D, false);
    Show(CircleArc1ShieldMastahGO, false);
}

void Lvl1EnemyManager::CheckingToDeactivateArc3Mastah() {
    // The same countdown for this ring, which has at most two pieces and its own count, so the
    // rings go independently.
    totalArc3ShieldINT -= 1;
    if (totalArc3ShieldINT > 0) return;
    Simulate(Arc3RB2D, false);
    Show(CircleArc3ShieldMastahGO, false);
}

void Lvl1EnemyManager::CheckingToDeactivateEnemySprites() {
    // enemyActiveINT must still hold this battle's kind, 0 to 4: it indexes the array directly.
    Show(EnemyArrayGO[static_cast<std::size_t>(enemyActiveINT)], false);
}

// Works whatever is still standing, since it goes through every plate and piece rather than the
// counts. Those counts stay as they were, and so do the parent objects of the two rings made of
// pieces; only the full ring is hidden as a whole.
void Lvl1EnemyManager::TurnOffAllShields() {
    for (GameObject* plate : RectShieldGO) Show(plate, false);
    for (Rigidbody2D* body : RectShieldRB2D) Simulate(body, false);
    for (GameObject* piece : Arc1ShieldGO) Show(piece, false);
    Simulate(Arc1RB2D, false);
    for (GameObject* piece : Arc3ShieldGO) Show(piece, false);
    Simulate(Arc3RB2D, false);
    Show(CircleFullArcShieldMastahGO, false);
    Simulate(FullArcRB2D, false);
}

void Lvl1EnemyManager::ResizeBC2D(Vec2 BC2DSizeFloat2) {
    if (BC2D != nullptr) BC2D->size = BC2DSizeFloat2;
}

}  // namespace pt
