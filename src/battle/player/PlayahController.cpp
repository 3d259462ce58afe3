#include "battle/player/PlayahController.h"

#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"
#include "state/NumberDisplay.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// The boss title plays at half speed; normal titles after a boss at full speed.
constexpr float kBossTitleSpeed = 0.5f;
constexpr float kStageTitleSpeed = 1.0f;
}  // namespace

const OperationTable* PlayahController::Ops() const {
    static const Operations<PlayahController> ops{
        {"ComingBackFromMenu", &PlayahController::ComingBackFromMenu},
        {"LostBattleScreen", &PlayahController::LostBattleScreen},
    };
    return &ops;
}

void PlayahController::Reflect(FieldVisitor& v) {
    v.Field("GetCurrentTempoInt", GetCurrentTempoInt);
    v.Field("musicOffSettingsYes", musicOffSettingsYes);
    v.Field("summoningInProgressBattleTexts", summoningInProgressBattleTexts);
    v.Field("noNeedToKeepSettingPreBattleTextStage", noNeedToKeepSettingPreBattleTextStage);
    v.Field("successRewardAd", successRewardAd);
    v.Field("rewardAdNo", rewardAdNo);
    v.Field("startZeploCountDown", startZeploCountDown);
    v.Text("totalCoinCollected", [this] { return totalCoinCollected.ToString(); });
    v.Object("NormalFightBGMGO", NormalFightBGMGO);
    v.Object("BossFightBGMGO", BossFightBGMGO);
    v.Object("MenuBGMGO", MenuBGMGO);
    v.Object("preBattleTextMeshProGO", preBattleTextMeshProGO);
    v.Ref("preBattleTextMeshPro", preBattleTextMeshPro);
    v.Ref("preBattleTextMeshProParent", preBattleTextMeshProParent);
}

void PlayahController::Start() {
    if (prefs->HasKey(kMusicOffSettingsYes)) {
        musicOffSettingsYes = prefs->GetInt(kMusicOffSettingsYes);
    } else {
        musicOffSettingsYes = 0;
        prefs->SetInt(kMusicOffSettingsYes, 0);
    }
    GetCurrentTempoInt = levelManagerMastahSO->currentLvlIntSO;
    // The splash screen picks the first battle's music as it ends.
    for (GameObject* music : {NormalFightBGMGO, BossFightBGMGO, MenuBGMGO})
        if (music != nullptr) music->SetActive(false);
    totalCoinCollected = Int128(0);
    summoningInProgressBattleTexts = false;
}

void PlayahController::PlayFightMusic() {
    const bool boss = IsBossStage();
    if (NormalFightBGMGO != nullptr) NormalFightBGMGO->SetActive(!boss);
    if (BossFightBGMGO != nullptr) BossFightBGMGO->SetActive(boss);
    if (MenuBGMGO != nullptr) MenuBGMGO->SetActive(false);
}

void PlayahController::ComingBackFromMenu() {
    GetCurrentTempoInt = levelManagerMastahSO->currentLvlIntSO;
    if (IsBossStage()) {
        if (musicOffSettingsYes == 0) PlayFightMusic();
        preBattleTextMeshProAnim->speed = kBossTitleSpeed;
        preBattleTextMeshProParent->text = "BOSS";
        preBattleTextMeshPro->text = "BATTLE";
        noNeedToKeepSettingPreBattleTextStage = true;
    } else {
        if (musicOffSettingsYes == 0) PlayFightMusic();
        if (noNeedToKeepSettingPreBattleTextStage) {
            preBattleTextMeshProAnim->speed = kStageTitleSpeed;
            preBattleTextMeshProParent->text = "STAGE";
        }
        preBattleTextMeshPro->text = std::to_string(GetCurrentTempoInt);
    }
    preBattleTextMeshProGO->SetActive(true);
    totalCoinCollected = Int128(0);
    if (levelManager->bannerIsLoaded) levelManager->ShowBanner();
    summoningInProgressBattleTexts = false;
}

}  // namespace pt

namespace pt {

void PlayahController::LostBattleScreen() {
    for (GameObject* overlay : {levelManager->AmmoCanvasGO, levelManager->SettingsCanvasGO})
        if (overlay != nullptr) overlay->SetActive(false);
    postBattleTitleText->text = "TRY AGAIN!";
    if (musicOffSettingsYes == 0) {
        NormalFightBGMGO->SetActive(false);
        BossFightBGMGO->SetActive(false);
        MenuBGMGO->SetActive(true);
    }
    // The single collect layout: the coins of the battle, to be collected once.
    postBattleCoinText->text = AbbreviateCoins(totalCoinCollected).text;
    postBattleCollectGO->SetActive(true);
    levelManager->finalCollectedCoinVal = totalCoinCollected;
    levelManager->PostBattleCanvasGO->SetActive(true);
}

}  // namespace pt
