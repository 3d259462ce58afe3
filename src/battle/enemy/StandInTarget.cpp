/*
 * Sets up a simple enemy and turns weapon contacts into hits. SettingEnemyActive places the body,
 * opens the knock gate and derives health from the player's weapon power; OnTriggerEnter2D then
 * records positions and direction, asks the player controller for hit stars and closes the gate
 * until KnockGateCO reopens it. It does not lower the health itself.
 */
#include "battle/enemy/StandInTarget.h"

#include "battle/player/PlayahController.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "shop/weapons/BottomMenuManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

namespace {
constexpr int kThrownWeaponLayer = 10;
constexpr Vec2 kOriginalUPEnemyPos{0.0f, 6.0f};
constexpr float kKnockGate = 0.1f;
constexpr int kHitPulseMs = 5;
constexpr int32_t kCoinSprayAboveBonus = 11;
}  // namespace

const OperationTable* StandInTarget::Ops() const {
    static const Operations<StandInTarget> ops{
        {"SettingEnemyActive", &StandInTarget::SettingEnemyActive},
        {"CheckingToDeactivateEnemySprites", &StandInTarget::CheckingToDeactivateEnemySprites},
        {"TurnOffAllShields", &StandInTarget::TurnOffAllShields},
    };
    return &ops;
}

void StandInTarget::Reflect(FieldVisitor& v) {
    v.Text("enemyHealth", [this] { return enemyHealth.ToString(); });
    v.Field("attackedDirectionFloat3", attackedDirectionFloat3);
    v.Field("currentWeaponPos", currentWeaponPos);
    v.Field("knockingOnce", knockingOnce);
    v.Field("maxCoinAmtToGenerateOnEnemyHit", maxCoinAmtToGenerateOnEnemyHit);
}

void StandInTarget::Start() { SettingEnemyActive(); }

void StandInTarget::SettingEnemyActive() {
    jibunRB2D->SetPosition(kOriginalUPEnemyPos);
    jibunRB2D->SetSimulated(true);
    knockingOnce = false;
    if (enemySpritesGO != nullptr) enemySpritesGO->SetActive(true);
    const BottomMenuManager* boosts = thePlayah->bottomMenuManager;
    maxCoinAmtToGenerateOnEnemyHit = (boosts != nullptr ? boosts->currentCoinBonusLVL : 0) + kCoinSprayAboveBonus;
    const int32_t stage = levelManagerMastahSO->currentLvlIntSO;
    // With hitsToDefeat 10 and hitsPerStage 2, stage 3 gives 16 times the weapon's power. Health
    // is set before the bar step is worked out below.
    enemyHealth = thePlayah->powerAmount * Int128(hitsToDefeat + hitsPerStage * stage);
    thePlayah->CalculateIncreaseGreenBarAmt();
}

void StandInTarget::CheckingToDeactivateEnemySprites() {
    if (enemySpritesGO != nullptr) enemySpritesGO->SetActive(false);
}

void StandInTarget::TurnOffAllShields() {}

void StandInTarget::OnTriggerEnter2D(GameObject& other) {
    // Other layers are ignored, and so are contacts while the gate is closed.
    if (other.layer != kThrownWeaponLayer || knockingOnce) return;
    if (jibunReverseVibrationYes == 0 && device != nullptr) device->Vibrate(kHitPulseMs);
    currentEnemyPos = gameObject().transform.localPosition;
    // The weapon's own contact handler writes this too; which side hears first is Box2D's choice.
    currentWeaponPos = other.transform.localPosition;
    const Vec3 toWeapon = currentWeaponPos - currentEnemyPos;
    // Normalizing a zero vector would divide by zero, so coinciding positions give a zero
    // direction.
    attackedDirectionFloat3 = glm::length(toWeapon) > 0.0f ? glm::normalize(toWeapon) : Vec3(0.0f);
    thePlayah->SpawnEnemyHitStarPieces(currentEnemyPos);
    StartSequence(KnockGateCO());
    // Further contacts now return at the top until the sequence has waited 0.1 s.
    knockingOnce = true;
}

Sequence StandInTarget::KnockGateCO() {
    co_await Wait(kKnockGate);
    knockingOnce = false;
}

}  // namespace pt
