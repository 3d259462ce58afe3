/*
 * Hides the object this component sits on through one named operation, so no scene reference has
 * to be set.
 */
#include "battle/enemy/TurnOffJibunGO.h"

#include "platform/GameObject.h"

namespace pt {

const OperationTable* TurnOffJibunGO::Ops() const {
    static const Operations<TurnOffJibunGO> ops{
            {"TurnOffJibunGODesu", &TurnOffJibunGO::TurnOffJibunGODesu},
    };
    return &ops;
}

void TurnOffJibunGO::TurnOffJibunGODesu() { gameObject().SetActive(false); }

}  // namespace pt
