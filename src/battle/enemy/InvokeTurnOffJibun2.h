#pragma once
// The pieces a struck shield sheds: they hide themselves 1.2 s (game time) after each
// time they are shown; showing them again starts the wait afresh.
#include "platform/Component.h"

namespace pt {

class InvokeTurnOffJibun2 : public Component {
public:
    std::string_view TypeName() const override { return "InvokeTurnOffJibun2"; }
    const OperationTable* Ops() const override;

    void OnEnable() override;
    void TurnOffShieldPieces();
};

}  // namespace pt
