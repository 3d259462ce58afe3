/*
 * Offers named operations that place the car's label for one of its two directions or switch the
 * car's object off. Both directions go through PlaceLabel, so position and turn change together.
 */
#include "flow/TurnOffZeploCar.h"

#include "platform/GameObject.h"
#include "platform/Operations.h"
#include "platform/Transform.h"

namespace pt {

const OperationTable* TurnOffZeploCar::Ops() const {
    static const Operations<TurnOffZeploCar> ops{
            {"NormalTextDir", &TurnOffZeploCar::NormalTextDir},
            {"FlippedTextDir", &TurnOffZeploCar::FlippedTextDir},
            {"TurnOffJibunGO", &TurnOffZeploCar::TurnOffJibunGO},
    };
    return &ops;
}

void TurnOffZeploCar::NormalTextDir() { PlaceLabel(normalDirPos, normalDir); }

void TurnOffZeploCar::FlippedTextDir() { PlaceLabel(flippedDirPos, flippedDir); }

void TurnOffZeploCar::TurnOffJibunGO() { jibunGO->SetActive(false); }

// Both values are set outright rather than added, so repeating a call changes nothing.
void TurnOffZeploCar::PlaceLabel(Vec2 at, Vec3 turn) {
    x2TextXform->gameObject().rect()->anchoredPosition = at;
    x2TextXform->SetLocalEulerAngles(turn);
}

}  // namespace pt
