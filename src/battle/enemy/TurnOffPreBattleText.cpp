/*
 * Offers two independent operations by name, one playing the level manager's swoosh and the other
 * hiding the component's own object; no state links them.
 */
#include "battle/enemy/TurnOffPreBattleText.h"

#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace pt {

const OperationTable* TurnOffPreBattleText::Ops() const {
    static const Operations<TurnOffPreBattleText> ops{
            {"PlaySwooshSound", &TurnOffPreBattleText::PlaySwooshSound},
            {"TurnOffJibunGO", &TurnOffPreBattleText::TurnOffJibunGO},
    };
    return &ops;
}

void TurnOffPreBattleText::PlaySwooshSound() {
    theLM->PlaySound(theLM->preBattleSwooshSound);
}

void TurnOffPreBattleText::TurnOffJibunGO() { gameObject().SetActive(false); }

}  // namespace pt
