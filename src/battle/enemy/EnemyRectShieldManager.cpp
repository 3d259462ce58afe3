/*
 * Supplies the plate's side of the shared shield behaviour. Colour and wear come from statics that
 * all plates share; the colour is fixed when a plate is shown, while the wear is read afresh at
 * each counted hit, so a change there acts at once.
 */
#include "battle/enemy/EnemyRectShieldManager.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace pt {

bool EnemyRectShieldManager::yellowSpriteYesBool = false;
float EnemyRectShieldManager::increasingShieldHealthAmtYellow = 1.0f;
float EnemyRectShieldManager::increasingShieldHealthAmtBlue = 1.0f;

// A plate squashes sideways when hit, eases at 15 a second and holds 0.02 s.
EnemyRectShieldManager::EnemyRectShieldManager() : EnemyShieldPiece({{1.25f, 0.75f, 1.0f}, 15.0f, 0.02f}) {}

float EnemyRectShieldManager::WearPerHit() const {
    return yellow() ? increasingShieldHealthAmtYellow : increasingShieldHealthAmtBlue;
}

void EnemyRectShieldManager::OnShown() {
    // The base sets picture 0 without calling this hook, so the hit box is put back here.
    OnPictureChanged(0);
    jibunXform->localScale = originalScale;
}

void EnemyRectShieldManager::OnPictureChanged(int32_t picture) {
    if (jibunBC2D != nullptr) jibunBC2D->size = jibunBC2DSize[static_cast<std::size_t>(picture)];
}

void EnemyRectShieldManager::Break() {
    if (jibunRB2D != nullptr) jibunRB2D->SetSimulated(false);
    jibunGO->SetActive(false);
}

}  // namespace pt
