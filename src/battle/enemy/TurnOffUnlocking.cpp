/*
 * Plays a sound and hides the component's own object, as two separate named operations. The sound
 * is this component's own reference, so each effect can have a different one, while the level
 * manager plays it.
 */
#include "battle/enemy/TurnOffUnlocking.h"

#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace pt {

const OperationTable* TurnOffUnlocking::Ops() const {
    static const Operations<TurnOffUnlocking> ops{
            {"TurnOnUnlockingSound", &TurnOffUnlocking::TurnOnUnlockingSound},
            {"TurnOffJibunGODesu", &TurnOffUnlocking::TurnOffJibunGODesu},
    };
    return &ops;
}

void TurnOffUnlocking::TurnOnUnlockingSound() {
    theLM->PlaySound(unlockingSound);
}

void TurnOffUnlocking::TurnOffJibunGODesu() { gameObject().SetActive(false); }

}  // namespace pt
