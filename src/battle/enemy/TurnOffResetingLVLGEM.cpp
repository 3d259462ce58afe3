/*
 * Restarts the gem effect and then hides the overlay, using the two objects that Reflect lists by
 * name.
 */
#include "battle/enemy/TurnOffResetingLVLGEM.h"

#include "platform/GameObject.h"

namespace pt {

const OperationTable* TurnOffResetingLVLGEM::Ops() const {
    static const Operations<TurnOffResetingLVLGEM> ops{
        {"TurnOffJibunGODesu", &TurnOffResetingLVLGEM::TurnOffJibunGODesu},
    };
    return &ops;
}

void TurnOffResetingLVLGEM::Reflect(FieldVisitor& v) {
    v.Object("jibunGO", jibunGO);
    v.Object("resetGemEffectGO", resetGemEffectGO);
}

void TurnOffResetingLVLGEM::TurnOffJibunGODesu() {
    // Shown afresh, so its burst plays from the start.
    Show(resetGemEffectGO, false);
    Show(resetGemEffectGO, true);
    // What is hidden is the referenced jibunGO, not gameObject(), so the two may differ.
    Show(jibunGO, false);
}

}  // namespace pt
