#pragma once
// The reset-for-gems overlay: its animation ends by bursting the gems and hiding itself.
#include "platform/Component.h"

namespace pt {

class TurnOffResetingLVLGEM : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffResetingLVLGEM"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void TurnOffJibunGODesu();

    // --- scene references ---
    GameObject* jibunGO = nullptr;
    GameObject* resetGemEffectGO = nullptr;
};

}  // namespace pt
