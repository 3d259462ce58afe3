/*
 * Shows or hides each star by chance when the component is enabled or the operation is called by
 * name; a second named operation hides the whole group.
 */
#include "battle/enemy/ShootingStarAnim.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace pt {

namespace {
constexpr float kFliesAtMost = 0.5f;
}  // namespace

const OperationTable* ShootingStarAnim::Ops() const {
    static const Operations<ShootingStarAnim> ops{
            {"BeginShootingStar", &ShootingStarAnim::BeginShootingStar},
            {"TurnOffMastah", &ShootingStarAnim::TurnOffMastah},
    };
    return &ops;
}

void ShootingStarAnim::OnEnable() { BeginShootingStar(); }

void ShootingStarAnim::BeginShootingStar() {
    // One draw per star, so anything from none to all may fly.
    for (GameObject* star : ShootingStarGO) star->SetActive(random->Value() <= kFliesAtMost);
}

void ShootingStarAnim::TurnOffMastah() { ShootingStarMastah->SetActive(false); }

}  // namespace pt
