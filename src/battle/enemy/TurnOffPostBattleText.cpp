/*
 * Swaps one object for another in a single named operation: the referenced title is activated,
 * then the component's own object is deactivated.
 */
#include "battle/enemy/TurnOffPostBattleText.h"

#include "platform/GameObject.h"

namespace pt {

const OperationTable* TurnOffPostBattleText::Ops() const {
    static const Operations<TurnOffPostBattleText> ops{
            {"TurnOffJibunGOPostBattleTexts", &TurnOffPostBattleText::TurnOffJibunGOPostBattleTexts},
    };
    return &ops;
}

void TurnOffPostBattleText::TurnOffJibunGOPostBattleTexts() {
    StageCompleteTextGO->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace pt
