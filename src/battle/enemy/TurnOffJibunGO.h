#pragma once
// An object whose animation ends by hiding it.
#include "platform/Component.h"

namespace pt {

class TurnOffJibunGO : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffJibunGO"; }
    const OperationTable* Ops() const override;

    void TurnOffJibunGODesu();
};

}  // namespace pt
