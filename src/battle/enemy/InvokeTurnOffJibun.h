#pragma once
// The metal sparks of a weapon striking a shield: they hide themselves 1.5 s (game
// time) after each time they are shown; showing them again starts the wait afresh.
#include "platform/Component.h"

namespace pt {

class InvokeTurnOffJibun : public Component {
public:
    std::string_view TypeName() const override { return "InvokeTurnOffJibun"; }
    const OperationTable* Ops() const override;

    void OnEnable() override;
    void TurnOffMetalSparks();
};

}  // namespace pt
