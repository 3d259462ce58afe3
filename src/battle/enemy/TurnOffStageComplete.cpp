/*
 * Plays the title's swoosh and later switches from the battle to the post-battle screen, as two
 * named operations. The second one reads the player's coins, picks the gift or the collect offer
 * from the level number, and stores the amount to be collected on the level manager. The offer is
 * laid out before the post-battle canvas is shown, and the weapon and enemy managers are called
 * last.
 */
#include "battle/enemy/TurnOffStageComplete.h"

#include "battle/enemy/AddtionalCoinAmtText.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

namespace {
// The first won stage gives these coins on top of the battle's.
constexpr int32_t kFreeGiftCoins = 1000;
constexpr int32_t kFirstWonStage = 1;

}  // namespace

const OperationTable* TurnOffStageComplete::Ops() const {
    static const Operations<TurnOffStageComplete> ops{
            {"TurnOnPostBattleSwooshSound", &TurnOffStageComplete::TurnOnPostBattleSwooshSound},
            {"TurnOffJibunStageCompleteGO", &TurnOffStageComplete::TurnOffJibunStageCompleteGO},
    };
    return &ops;
}

void TurnOffStageComplete::Reflect(FieldVisitor& v) {
    // The references inside collect are listed under their plain names, with no prefix for the
    // nested struct.
    v.Object("PostBattleFreeGiftCanvasGO", collect.PostBattleFreeGiftCanvasGO);
    v.Object("AdditionalAmtTextGO", collect.AdditionalAmtTextGO);
    v.Object("PBX2ButtGO", collect.PBX2ButtGO);
    v.Object("PBGroupNormalButtGO", collect.PBGroupNormalButtGO);
    v.Object("PBSoloNormalButtGO", collect.PBSoloNormalButtGO);
    v.Ref("GroupNormalText", collect.GroupNormalText);
    v.Ref("x2Text", collect.x2Text);
    v.Ref("SoloNormalText", collect.SoloNormalText);
    v.Ref("PBCongratulationsText", PBCongratulationsText);
}

void TurnOffStageComplete::TurnOnPostBattleSwooshSound() {
    theLM->PlaySound(theLM->postBattleSwooshSound);
}

void TurnOffStageComplete::TurnOffJibunStageCompleteGO() {
    for (GameObject* overlay : {AmmoCanvasGO, SettingsCanvasGO}) Show(overlay, false);
    // A non-zero setting leaves all three music objects as they are. Otherwise both fight tracks
    // are switched off, so there is no need to know which one was playing.
    if (thePlayah->musicOffSettingsYes == 0) {
        Show(NormalFightBGMGO, false);
        Show(BossFightBGMGO, false);
        Show(MenuBGMGO, true);
    }
    PBCongratulationsText->text = "CONGRATULATIONS!";
    const Int128 coins = thePlayah->totalCoinCollected;
    // The choice rests on the current level number alone.
    if (levelManagerMastahSO->currentLvlIntSO == kFirstWonStage) {
        OfferFreeGift(coins);
    } else {
        OfferCollect(coins);
    }
    Show(PostBattleCanvasGO, true);
    // Hiding its own object does not end the method, so the two calls below still run.
    gameObject().SetActive(false);
    weaponSRManager->BackFromBattle();
    lvl1EnemyManager->TurnOffAllShields();
}

// The first win: a single collect button, and the gift panel in place of the normal one.
void TurnOffStageComplete::OfferFreeGift(const Int128& coins) {
    collect.ShowSingle(coins);
    Show(collect.PostBattleFreeGiftCanvasGO, true);
    collect.ShowChildPanels(false);
    addtionalCoinAmtText->addingCoinAmt = kFreeGiftCoins;
    // The button layout gets the battle's coins alone, while the stored total includes the gift:
    // 250 earned coins are stored as 1250.
    theLM->finalCollectedCoinVal = coins + Int128(kFreeGiftCoins);
    Show(collect.AdditionalAmtTextGO, true);
}

void TurnOffStageComplete::OfferCollect(const Int128& coins) {
    if (theLM->RewardedVideoReady()) {
        collect.ShowDoubled(coins);
    } else {
        collect.ShowSingle(coins);
    }
    // The plain amount is stored even when the doubled offer is shown; no doubling happens here.
    theLM->finalCollectedCoinVal = coins;
    collect.HideFreeGift();
    collect.ShowChildPanels(true);
}

}  // namespace pt
