#pragma once
// On the in-battle praise word: its animation ends by hiding it and letting the next
// hit draw a new word.
#include "platform/Component.h"

namespace pt {

class PlayahController;

class TurnOffInProgressText : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffInProgressText"; }
    const OperationTable* Ops() const override;

    void TurnOffInProgressBattleTexts();

    // --- scene references ---
    PlayahController* thePlayah = nullptr;
    GameObject* jibunInProgressBattleTextGO = nullptr;
};

}  // namespace pt
