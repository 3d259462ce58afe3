#pragma once
// On an unlock effect (the weapon shop's, a skill's opening or reaching its cap): its
// animation plays its sound on the way and hides the effect at its end.
#include "platform/Component.h"

namespace pt {

class AudioSource;
class LevelManager;

class TurnOffUnlocking : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffUnlocking"; }
    const OperationTable* Ops() const override;

    void TurnOnUnlockingSound();
    void TurnOffJibunGODesu();

    // --- scene references ---
    LevelManager* theLM = nullptr;  // whether sound effects are on
    AudioSource* unlockingSound = nullptr;
};

}  // namespace pt
