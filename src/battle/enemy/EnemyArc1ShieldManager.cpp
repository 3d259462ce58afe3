#include "battle/enemy/EnemyArc1ShieldManager.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "platform/GameObject.h"

namespace pt {

bool EnemyArc1ShieldManager::yellowSpriteArc1YesBool = false;
float EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtYellow = 1.0f;
float EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtBlue = 1.0f;

// A ring piece swells outwards when hit, eases at 15 a second and holds 0.02 s.
EnemyArc1ShieldManager::EnemyArc1ShieldManager() : EnemyShieldPiece({{1.25f, 1.25f, 1.0f}, 15.0f, 0.02f}) {}

float EnemyArc1ShieldManager::WearPerHit() const {
    return yellow() ? increasingArc1ShieldHealthAmtYellow : increasingArc1ShieldHealthAmtBlue;
}

void EnemyArc1ShieldManager::Break() {
    lvl1EnemyManager->CheckingToDeactivateArc1Mastah();
    jibunGO->SetActive(false);
}

}  // namespace pt
