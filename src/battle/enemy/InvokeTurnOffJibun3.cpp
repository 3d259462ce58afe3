#include "battle/enemy/InvokeTurnOffJibun3.h"

#include "platform/GameObject.h"

namespace pt {

namespace {
constexpr float kShownFor = 0.6f;
}  // namespace

const OperationTable* InvokeTurnOffJibun3::Ops() const {
    static const Operations<InvokeTurnOffJibun3> ops{
            {"TurnOffJibunGO", &InvokeTurnOffJibun3::TurnOffJibunGO},
    };
    return &ops;
}

// A wait left from an earlier showing would cut this one short.
void InvokeTurnOffJibun3::OnEnable() {
    CancelInvoke();
    Invoke("TurnOffJibunGO", kShownFor);
}

void InvokeTurnOffJibun3::TurnOffJibunGO() { gameObject().SetActive(false); }

}  // namespace pt
