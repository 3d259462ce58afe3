/*
 * Switches the collect buttons between a single one and a plain and x2 pair, filling in the
 * amounts and then showing one set while hiding the other, so a call to either method fully undoes
 * the other's choice. No state is kept here beyond the scene pointers, and the text pointers must
 * be set before a call.
 */
#include "battle/enemy/PostBattleCollectLayout.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "state/NumberDisplay.h"

namespace pt {

void PostBattleCollectLayout::ShowSingle(const Int128& coins) const {
    SoloNormalText->text = AbbreviateCoins(coins).text;
    for (GameObject* o : {PBSoloNormalButtGO, PBSoloNormalButtCollectTextGO, PBSoloNormalButtCoinTextGO}) Show(o, true);
    for (GameObject* o : {PBX2ButtGO, PBX2CollectTextGO, PBX2ButtCoinTextGO, PBGroupNormalButtGO, PBGroupNormalButtCoinTextGO})
        Show(o, false);
}

void PostBattleCollectLayout::ShowDoubled(const Int128& coins) const {
    GroupNormalText->text = AbbreviateCoins(coins).text;
    // Takes the undoubled amount, so callers pass the same coins for both buttons.
    x2Text->text = DoubledAmountText(coins);
    for (GameObject* o : {PBX2ButtGO, PBX2CollectTextGO, PBX2ButtCoinTextGO, PBGroupNormalButtGO, PBGroupNormalButtCoinTextGO})
        Show(o, true);
    for (GameObject* o : {PBSoloNormalButtGO, PBSoloNormalButtCollectTextGO, PBSoloNormalButtCoinTextGO}) Show(o, false);
}

void PostBattleCollectLayout::ShowChildPanels(bool on) const {
    Show(PostBattleChildCanvasGO1, on);
    Show(PostBattleChildCanvasGO2, on);
}

void PostBattleCollectLayout::HideFreeGift() const {
    for (GameObject* o : {PostBattleFreeGiftCanvasGO, PostBattleFreeGiftCoinBurstEffectCanvasGO, AdditionalAmtTextGO}) Show(o, false);
}

}  // namespace pt
