#include "battle/enemy/InvokeTurnOffJibun.h"

#include "platform/GameObject.h"

namespace pt {

namespace {
constexpr float kShownFor = 1.5f;
}  // namespace

const OperationTable* InvokeTurnOffJibun::Ops() const {
    static const Operations<InvokeTurnOffJibun> ops{
            {"TurnOffMetalSparks", &InvokeTurnOffJibun::TurnOffMetalSparks},
    };
    return &ops;
}

// A wait left from an earlier showing would cut this one short.
void InvokeTurnOffJibun::OnEnable() {
    CancelInvoke();
    Invoke("TurnOffMetalSparks", kShownFor);
}

void InvokeTurnOffJibun::TurnOffMetalSparks() { gameObject().SetActive(false); }

}  // namespace pt
