#pragma once
// The collect buttons of the post-battle screen, shared by the won and the lost battle:
// a single collect button, or (when a rewarded video can double the coins) a plain
// collect button beside an x2 button; the two parts of the normal panel around them, and
// the free gift of the first won stage.
#include "state/Int128.h"

namespace pt {

class GameObject;
class Text;

struct PostBattleCollectLayout {
    // The doubled offer: the x2 button with its caption and coin text, and the plain
    // collect button beside it with its coin text.
    GameObject* PBX2ButtGO = nullptr;
    GameObject* PBX2CollectTextGO = nullptr;
    GameObject* PBX2ButtCoinTextGO = nullptr;
    GameObject* PBGroupNormalButtGO = nullptr;
    GameObject* PBGroupNormalButtCoinTextGO = nullptr;
    // The single collect button with its caption and coin text.
    GameObject* PBSoloNormalButtGO = nullptr;
    GameObject* PBSoloNormalButtCollectTextGO = nullptr;
    GameObject* PBSoloNormalButtCoinTextGO = nullptr;
    Text* GroupNormalText = nullptr;
    Text* x2Text = nullptr;
    Text* SoloNormalText = nullptr;
    // The two parts of the normal panel (hidden while the free gift is offered).
    GameObject* PostBattleChildCanvasGO1 = nullptr;
    GameObject* PostBattleChildCanvasGO2 = nullptr;
    // The first won stage's free gift in place of the normal panel, the coin burst of its
    // opening, and the counter that adds it to the coins on the collect button.
    GameObject* PostBattleFreeGiftCanvasGO = nullptr;
    GameObject* PostBattleFreeGiftCoinBurstEffectCanvasGO = nullptr;
    GameObject* AdditionalAmtTextGO = nullptr;

    // The single button showing `coins`; the doubled group hidden.
    void ShowSingle(const Int128& coins) const;
    // The plain button showing `coins` and the x2 button twice that; the single button hidden.
    void ShowDoubled(const Int128& coins) const;
    void ShowChildPanels(bool on) const;
    // No gift on this screen: a gift collected unopened (or mid-burst) on an earlier one
    // would otherwise show up again, or count its coins into these.
    void HideFreeGift() const;
};

}  // namespace pt
