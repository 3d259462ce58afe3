#include "battle/enemy/InvokeTurnOffJibun2.h"

#include "platform/GameObject.h"

namespace pt {

namespace {
constexpr float kShownFor = 1.2f;
}  // namespace

const OperationTable* InvokeTurnOffJibun2::Ops() const {
    static const Operations<InvokeTurnOffJibun2> ops{
            {"TurnOffShieldPieces", &InvokeTurnOffJibun2::TurnOffShieldPieces},
    };
    return &ops;
}

// A wait left from an earlier showing would cut this one short.
void InvokeTurnOffJibun2::OnEnable() {
    CancelInvoke();
    Invoke("TurnOffShieldPieces", kShownFor);
}

void InvokeTurnOffJibun2::TurnOffShieldPieces() { gameObject().SetActive(false); }

}  // namespace pt
