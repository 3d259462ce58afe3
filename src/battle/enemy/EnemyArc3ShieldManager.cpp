#include "battle/enemy/EnemyArc3ShieldManager.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace pt {

float EnemyArc3ShieldManager::increasingArc3SShieldHealthAmtBlue = 1.0f;

// The long pieces swell only a little, ease at 20 a second and hold 0.03 s.
EnemyArc3ShieldManager::EnemyArc3ShieldManager() : EnemyShieldPiece({{1.05f, 1.05f, 1.0f}, 20.0f, 0.03f}) {}

void EnemyArc3ShieldManager::Reflect(FieldVisitor& v) {
    EnemyShieldPiece::Reflect(v);
    v.Field("amIArc3Shield", amIArc3Shield);
}

void EnemyArc3ShieldManager::OnShown() { changingScale = jibunXform->localScale; }

void EnemyArc3ShieldManager::Break() {
    if (amIArc3Shield) lvl1EnemyManager->CheckingToDeactivateArc3Mastah();
    jibunGO->SetActive(false);
}

}  // namespace pt
