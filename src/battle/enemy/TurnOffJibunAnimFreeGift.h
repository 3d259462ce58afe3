#pragma once
// On the free gift's coin burst: the gift panel's accept button starts the burst, and
// the burst's animation ends by bringing back the normal post-battle panel with the
// counter that adds the gift to the coins shown.
#include "platform/Component.h"

namespace pt {

class LevelManager;

class TurnOffJibunAnimFreeGift : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffJibunAnimFreeGift"; }
    const OperationTable* Ops() const override;

    void AcceptFreeGift();
    void FinishFreeGiftCoinBurstEffect();

    // --- scene references ---
    LevelManager* theLM = nullptr;
    GameObject* PostBattleFreeGiftCoinBurstEffectCanvasGO = nullptr;
    GameObject* PostBattleFreeGiftCanvasGO = nullptr;
    GameObject* PostBattleChildCanvasGO1 = nullptr;
    GameObject* PostBattleChildCanvasGO2 = nullptr;
    GameObject* additionalCoinAmtTextGO = nullptr;
};

}  // namespace pt
