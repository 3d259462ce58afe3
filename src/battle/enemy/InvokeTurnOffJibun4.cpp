#include "battle/enemy/InvokeTurnOffJibun4.h"

#include "platform/GameObject.h"

namespace pt {

namespace {
constexpr float kShownFor = 4.5f;
}  // namespace

const OperationTable* InvokeTurnOffJibun4::Ops() const {
    static const Operations<InvokeTurnOffJibun4> ops{
            {"TurnOffJibunGO", &InvokeTurnOffJibun4::TurnOffJibunGO},
    };
    return &ops;
}

void InvokeTurnOffJibun4::OnEnable() {
    // Shown again before the last wait ran out: the wait starts afresh.
    CancelInvoke();
    Invoke("TurnOffJibunGO", kShownFor);
}

void InvokeTurnOffJibun4::TurnOffJibunGO() { gameObject().SetActive(false); }

}  // namespace pt
