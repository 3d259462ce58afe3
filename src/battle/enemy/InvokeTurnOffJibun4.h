#pragma once
// An effect that hides itself 4.5 s (game time) after each time it is shown, so that
// the next showing plays it again.
#include "platform/Component.h"

namespace pt {

class InvokeTurnOffJibun4 : public Component {
public:
    std::string_view TypeName() const override { return "InvokeTurnOffJibun4"; }
    const OperationTable* Ops() const override;

    void OnEnable() override;
    void TurnOffJibunGO();
};

}  // namespace pt
