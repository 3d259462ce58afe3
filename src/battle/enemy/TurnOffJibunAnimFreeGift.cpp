/*
 * Runs the free gift in two steps that share the coin-burst canvas: accepting shows it with a
 * sound and a pulse, and finishing hides it and brings the ordinary panels back.
 */
#include "battle/enemy/TurnOffJibunAnimFreeGift.h"

#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace pt {

namespace {
constexpr int kAcceptPulseMs = 3;
}  // namespace

const OperationTable* TurnOffJibunAnimFreeGift::Ops() const {
    static const Operations<TurnOffJibunAnimFreeGift> ops{
            {"AcceptFreeGift", &TurnOffJibunAnimFreeGift::AcceptFreeGift},
            {"FinishFreeGiftCoinBurstEffect", &TurnOffJibunAnimFreeGift::FinishFreeGiftCoinBurstEffect},
    };
    return &ops;
}

void TurnOffJibunAnimFreeGift::AcceptFreeGift() {
    PostBattleFreeGiftCoinBurstEffectCanvasGO->SetActive(true);
    theLM->PlaySound(theLM->coinPurchaseSuccessSound);
    theLM->Pulse(kAcceptPulseMs);
}

// Accepting leaves the gift panel up; it goes only here, together with the burst. Neither step
// writes a coin total itself.
void TurnOffJibunAnimFreeGift::FinishFreeGiftCoinBurstEffect() {
    PostBattleFreeGiftCoinBurstEffectCanvasGO->SetActive(false);
    PostBattleFreeGiftCanvasGO->SetActive(false);
    for (GameObject* o : {PostBattleChildCanvasGO1, PostBattleChildCanvasGO2, additionalCoinAmtTextGO}) o->SetActive(true);
}

}  // namespace pt
