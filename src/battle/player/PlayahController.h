#pragma once
// The battle's conductor. So far it holds what the flow and the splash screen rely on:
// the stage as the battle sees it, the music setting and objects, the pre-battle title,
// and the reward flags the ad events set.
#include "platform/Component.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
class PrefsStore;
class Text;
class Animator;
class LevelManager;

class PlayahController : public Component {
public:
    std::string_view TypeName() const override { return "PlayahController"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Start() override;
    // Rebuilds the battle after the menus.
    void ComingBackFromMenu();
    // The lost-battle screen: "TRY AGAIN!" with the coins picked up in the battle.
    void LostBattleScreen();

    bool IsBossStage() const { return GetCurrentTempoInt != 0 && GetCurrentTempoInt % 10 == 0; }
    // Shows the fight music of the stage (boss or normal) and hides the others.
    void PlayFightMusic();

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    PrefsStore* prefs = nullptr;
    GameObject* NormalFightBGMGO = nullptr;
    GameObject* BossFightBGMGO = nullptr;
    GameObject* MenuBGMGO = nullptr;
    Text* preBattleTextMeshPro = nullptr;
    Text* preBattleTextMeshProParent = nullptr;
    Animator* preBattleTextMeshProAnim = nullptr;
    GameObject* preBattleTextMeshProGO = nullptr;
    LevelManager* levelManager = nullptr;
    Text* postBattleTitleText = nullptr;
    Text* postBattleCoinText = nullptr;
    GameObject* postBattleCollectGO = nullptr;

    // --- state ---
    int32_t GetCurrentTempoInt = 0;
    int32_t musicOffSettingsYes = 0;
    bool summoningInProgressBattleTexts = false;
    bool noNeedToKeepSettingPreBattleTextStage = false;
    bool successRewardAd = false;
    int32_t rewardAdNo = 1;
    bool startZeploCountDown = false;
    Int128 totalCoinCollected;
};

}  // namespace pt
