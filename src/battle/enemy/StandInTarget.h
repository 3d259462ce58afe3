#pragma once
// A plain target that stands in for the enemy until the enemy's own manager is built:
// it holds the enemy's health, is parked above the screen and brought in by the
// player controller, and turns a thrown weapon's touch into a hit, at most one per
// 0.1 s of game time (the knock gate). It carries the enemy manager's field and
// operation names so that the real one can take its place.
#include "platform/Component.h"
#include "platform/Math.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
class PlayahController;
class Rigidbody2D;
class Device;

class StandInTarget : public Component {
public:
    std::string_view TypeName() const override { return "StandInTarget"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Start() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // Stage set-up: parks the target, gives it its health and lets the player work out
    // the progress bar's step per hit.
    void SettingEnemyActive();
    // The final coin shower hides the enemy's picture; the next set-up shows it again.
    void CheckingToDeactivateEnemySprites();
    // The stand-in carries no shields, so the post-battle screens have none to switch off.
    void TurnOffAllShields();

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    PlayahController* thePlayah = nullptr;
    Rigidbody2D* jibunRB2D = nullptr;
    // The enemy's picture and its exhaust flames.
    GameObject* enemySpritesGO = nullptr;
    Device* device = nullptr;
    // Health = the weapon's power × (hitsToDefeat + hitsPerStage × stage).
    int32_t hitsToDefeat = 0;
    int32_t hitsPerStage = 0;

    // --- state ---
    Int128 enemyHealth;
    Vec3 currentEnemyPos{0.0f};
    Vec3 currentWeaponPos{0.0f};
    Vec3 attackedDirectionFloat3{0.0f};
    bool knockingOnce = false;
    int32_t jibunReverseVibrationYes = 0;
    // The most coins a hit sprays: 11 and one more per level of the coin bonus.
    int32_t maxCoinAmtToGenerateOnEnemyHit = 0;

private:
    Sequence KnockGateCO();
};

}  // namespace pt
