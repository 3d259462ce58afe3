#pragma once
// On the "STAGE 12" title before a battle: its animation swooshes as the title flies in
// and hides the title at its end.
#include "platform/Component.h"

namespace pt {

class LevelManager;

class TurnOffPreBattleText : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffPreBattleText"; }
    const OperationTable* Ops() const override;

    void PlaySwooshSound();
    void TurnOffJibunGO();

    // --- scene references ---
    LevelManager* theLM = nullptr;
};

}  // namespace pt
