#pragma once
// An object whose animation ends by switching itself off, so that the object stays in
// its last pose.
#include "platform/Component.h"

namespace pt {

class Animator;

class TurnOffJibunAnim : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffJibunAnim"; }
    const OperationTable* Ops() const override;

    void TurnOffJibunAnimDesu();

    // --- scene references ---
    Animator* jibunAnim = nullptr;
};

}  // namespace pt
