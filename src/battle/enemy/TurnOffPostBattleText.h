#pragma once
// On the praise banner of a won battle: the banner's animation ends by showing the
// stage-complete title and hiding the banner.
#include "platform/Component.h"

namespace pt {

class TurnOffPostBattleText : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffPostBattleText"; }
    const OperationTable* Ops() const override;

    void TurnOffJibunGOPostBattleTexts();

    // --- scene references ---
    GameObject* StageCompleteTextGO = nullptr;
};

}  // namespace pt
