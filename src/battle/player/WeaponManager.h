#pragma once
// One on each thrown copy: reports the copy's touch of the enemy or of a shield and
// makes the copy disappear. With the coins-from-obstacles bonus skill a shield hit may
// shake coins loose.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class PlayahController;
class Lvl1EnemyManager;
class BottomMenuManager;
class BonusSkillSRManager;
class Random;
class ParticleSystem;
class Transform;

class WeaponManager : public Component {
public:
    std::string_view TypeName() const override { return "WeaponManager"; }
    void Reflect(FieldVisitor& v) override;

    void OnEnable() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // --- scene references ---
    GameObject* jibunGO = nullptr;
    Transform* jibunXform = nullptr;
    int32_t jibunNO = 0;
    PlayahController* thePlayah = nullptr;
    Lvl1EnemyManager* lvl1EnemyManager = nullptr;
    BottomMenuManager* bottomMenuManager = nullptr;
    BonusSkillSRManager* bonusSkillSRManager = nullptr;
    Random* random = nullptr;
    Transform* metalHitSparksMastahPSXform = nullptr;
    ParticleSystem* metalHitSparksMastahPS = nullptr;
    ParticleSystem* metalHitSparksChildPS = nullptr;
    ParticleSystem* CoinGeneratorPS = nullptr;
    Transform* CoinGeneratorPSXform = nullptr;

    // --- state ---
    Vec3 jibunPos{0.0f};
    // Whether, how likely and how many coins a shield hit shakes loose; set each throw
    // from the coins-from-obstacles skill and the extra-coins boost.
    bool canSummonCoins = false;
    float canSummonCoinsChance = 0.0f;
    int32_t minCoinAmtToGenerateOnShieldHit = 0;
    int32_t maxCoinAmtToGenerateOnShieldHit = 0;
};

}  // namespace pt
