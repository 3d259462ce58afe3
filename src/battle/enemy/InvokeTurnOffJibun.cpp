/*
 * Hides its object a set time after each showing, by scheduling an operation by name. The use
 * passed at construction picks the name and the wait, and the name must be in the table.
 */
#include "battle/enemy/InvokeTurnOffJibun.h"

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

namespace pt {

InvokeTurnOffJibun::InvokeTurnOffJibun(Use use) : use_(use) {
    // Inside a constructor this reaches the class's own table, even if a subclass overrides Ops().
    PT_ASSERT(Ops()->Has(use_.operation), "a self-hiding effect schedules an operation it lacks");
}

const OperationTable* InvokeTurnOffJibun::Ops() const {
    static const Operations<InvokeTurnOffJibun> ops{
            {"TurnOffMetalSparks", &InvokeTurnOffJibun::TurnOffJibunGO},
            {"TurnOffShieldPieces", &InvokeTurnOffJibun::TurnOffJibunGO},
            {"TurnOffJibunGO", &InvokeTurnOffJibun::TurnOffJibunGO},
    };
    return &ops;
}

void InvokeTurnOffJibun::Reflect(FieldVisitor& v) { v.Field("shownFor", use_.shownFor); }

// A wait left from an earlier showing would cut this one short.
void InvokeTurnOffJibun::OnEnable() {
    CancelInvoke();
    Invoke(std::string(use_.operation), use_.shownFor);
}

void InvokeTurnOffJibun::TurnOffJibunGO() { gameObject().SetActive(false); }

}  // namespace pt
