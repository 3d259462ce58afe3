#pragma once
// The stage-complete title of a won battle. Its animation swooshes in and, at its end,
// turns the battle view into the post-battle screen: "CONGRATULATIONS!" over the coins
// earned, with the collect buttons that fit (the doubled offer when a rewarded video is
// ready), or the free gift after the very first won stage.
#include "battle/enemy/PostBattleCollectLayout.h"
#include "platform/Component.h"

namespace pt {

struct LevelManagerMastahSO;
class LevelManager;
class PlayahController;
class Lvl1EnemyManager;
class WeaponSRManager;
class AddtionalCoinAmtText;
class Text;

class TurnOffStageComplete : public Component {
public:
    std::string_view TypeName() const override { return "TurnOffStageComplete"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void TurnOnPostBattleSwooshSound();
    // The title's last event: builds the post-battle screen and hides the title.
    void TurnOffJibunStageCompleteGO();

    // --- scene references ---
    LevelManager* theLM = nullptr;
    PlayahController* thePlayah = nullptr;
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    Lvl1EnemyManager* lvl1EnemyManager = nullptr;
    WeaponSRManager* weaponSRManager = nullptr;
    AddtionalCoinAmtText* addtionalCoinAmtText = nullptr;
    GameObject* NormalFightBGMGO = nullptr;
    GameObject* BossFightBGMGO = nullptr;
    GameObject* MenuBGMGO = nullptr;
    GameObject* AmmoCanvasGO = nullptr;
    GameObject* SettingsCanvasGO = nullptr;
    GameObject* PostBattleCanvasGO = nullptr;
    Text* PBCongratulationsText = nullptr;
    PostBattleCollectLayout collect;

private:
    void OfferFreeGift(const Int128& coins);
    void OfferCollect(const Int128& coins);
};

}  // namespace pt
