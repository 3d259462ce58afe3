/*
 * Handles what happens when a thrown copy touches something. Each time the copy is switched on it
 * reads the coin skill and the coin bonus afresh, so changes made in the menus apply from the next
 * activation. A touch then clears the copy's flag in the player's weaponRB2DBool and switches the
 * copy off; a shield also gives sparks and perhaps coins. The copy's jibunNO must equal its index
 * in the player's pool, since it selects the flag to clear.
 */
#include "battle/player/WeaponManager.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/weapons/BottomMenuManager.h"
#include "state/PhysicsLayer.h"
#include "state/CoinSpray.h"

namespace pt {

namespace {
constexpr int kSparks = 12;
constexpr int kChildSparks = 24;
}  // namespace

void WeaponManager::Reflect(FieldVisitor& v) {
    v.Field("jibunNO", jibunNO);
    v.Field("jibunPos", jibunPos);
    v.Field("canSummonCoins", canSummonCoins);
    v.Field("canSummonCoinsChance", canSummonCoinsChance);
    v.Field("minCoinAmtToGenerateOnShieldHit", minCoinAmtToGenerateOnShieldHit);
    v.Field("maxCoinAmtToGenerateOnShieldHit", maxCoinAmtToGenerateOnShieldHit);
}

void WeaponManager::OnEnable() {
    canSummonCoins = bonusSkillSRManager != nullptr && bonusSkillSRManager->coinObstaclesEQBool();
    // The chance follows the skill's level even when the skill is not equipped; canSummonCoins is
    // what holds the coins back then. Without a skill manager both stay off.
    canSummonCoinsChance = bonusSkillSRManager != nullptr ? BonusSkillSRManager::CoinObstaclesChance(bonusSkillSRManager->CoinObstaclesLVLInt()) : 0.0f;
    const int32_t bonus = bottomMenuManager != nullptr ? bottomMenuManager->currentCoinBonusLVL : 0;
    // A missing menu manager counts as bonus level 0, so the range is still set.
    const CoinSpray spray = CoinSprayAt(bonus);
    maxCoinAmtToGenerateOnShieldHit = spray.max;
    minCoinAmtToGenerateOnShieldHit = spray.min;
}

void WeaponManager::OnTriggerEnter2D(GameObject& other) {
    const auto k = static_cast<std::size_t>(jibunNO);
    if (other.layer == kEnemyBodyLayer) {
        // The enemy's manager gets the point of impact before the copy goes; this class works out
        // no damage itself.
        lvl1EnemyManager->currentWeaponPos = jibunXform->localPosition;
        thePlayah->weaponRB2DBool[k] = false;
        jibunGO->SetActive(false);
        return;
    }
    // Touching any other layer changes nothing, and the copy flies on.
    if (other.layer != kShieldLayer) return;
    jibunPos = jibunXform->localPosition;
    if (metalHitSparksMastahPSXform != nullptr) {
        // The sparks hide themselves a while after the latest strike: show them afresh.
        GameObject& sparksObject = metalHitSparksMastahPSXform->gameObject();
        sparksObject.SetActive(false);
        sparksObject.SetActive(true);
        metalHitSparksMastahPSXform->localPosition = jibunPos;
    }
    // Emitted only after the sparks object has been shown again and moved, so the burst appears at
    // this strike and not at the previous one.
    if (metalHitSparksMastahPS != nullptr) metalHitSparksMastahPS->Emit(kSparks);
    if (metalHitSparksChildPS != nullptr) metalHitSparksChildPS->Emit(kChildSparks);
    thePlayah->ShieldPiecePos = jibunPos;
    thePlayah->weaponRB2DBool[k] = false;
    // At level 0 the chance is none at all, even for a draw of exactly 0.
    if (canSummonCoins && canSummonCoinsChance > 0.0f && random->Value() <= canSummonCoinsChance && CoinGeneratorPS != nullptr) {
        // Move the coin source to the strike before emitting, or the coins would start from the
        // last place it was used.
        if (CoinGeneratorPSXform != nullptr) CoinGeneratorPSXform->localPosition = jibunXform->localPosition;
        CoinGeneratorPS->Emit(random->Range(minCoinAmtToGenerateOnShieldHit, maxCoinAmtToGenerateOnShieldHit));
    }
    jibunGO->SetActive(false);
}

}  // namespace pt
