/*
 * Clears the player's in-progress flag and hides the word in one operation, which Ops publishes by
 * name.
 */
#include "battle/enemy/TurnOffInProgressText.h"

#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"

namespace pt {

const OperationTable* TurnOffInProgressText::Ops() const {
    static const Operations<TurnOffInProgressText> ops{
            {"TurnOffInProgressBattleTexts", &TurnOffInProgressText::TurnOffInProgressBattleTexts},
    };
    return &ops;
}

void TurnOffInProgressText::TurnOffInProgressBattleTexts() {
    // The flag lives on the player controller, not on the hidden object, so it is cleared
    // separately.
    thePlayah->summoningInProgressBattleTexts = false;
    jibunInProgressBattleTextGO->SetActive(false);
}

}  // namespace pt
