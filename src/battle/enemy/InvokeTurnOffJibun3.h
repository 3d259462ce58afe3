#pragma once
// An effect that hides itself 0.6 s (game time) after each time it is shown; showing
// it again starts the wait afresh.
#include "platform/Component.h"

namespace pt {

class InvokeTurnOffJibun3 : public Component {
public:
    std::string_view TypeName() const override { return "InvokeTurnOffJibun3"; }
    const OperationTable* Ops() const override;

    void OnEnable() override;
    void TurnOffJibunGO();
};

}  // namespace pt
