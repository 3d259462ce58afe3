/*
 * Disables the referenced animator through one named operation; the call leaves the object's own
 * active state alone.
 */
#include "battle/enemy/TurnOffJibunAnim.h"

#include "platform/anim/Animator.h"

namespace pt {

const OperationTable* TurnOffJibunAnim::Ops() const {
    static const Operations<TurnOffJibunAnim> ops{
            {"TurnOffJibunAnimDesu", &TurnOffJibunAnim::TurnOffJibunAnimDesu},
    };
    return &ops;
}

void TurnOffJibunAnim::TurnOffJibunAnimDesu() { jibunAnim->SetEnabled(false); }

}  // namespace pt
