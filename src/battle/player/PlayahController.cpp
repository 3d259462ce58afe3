/*
 * Builds a battle from the saved stage and shop levels, rebuilds it for each later one and closes
 * a lost one. Start creates the job arrays and has the shops load, while ComingBackFromMenu relies
 * on that work being done; both then go through SetUpBattle, which copies the stage number into
 * GetCurrentTempoInt. The music, the title and the choice between black hole and decor all follow
 * from that number, so they come after SetUpBattle. The coins gathered in totalCoinCollected are
 * zeroed at each set-up and handed to the level manager by LostBattleScreen, which must therefore
 * run before the next rebuild.
 */
#include "battle/player/PlayahController.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/CoinManager.h"
#include "flow/LevelManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/BottomMenuManager.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// The boss title plays at half speed; normal titles after a boss at full speed.
constexpr float kBossTitleSpeed = 0.5f;
constexpr float kStageTitleSpeed = 1.0f;
// One throw cycle at attack speed 0, and what each level takes off it (in tenths).
constexpr float kThrowCycle = 0.115f;
constexpr float kThrowCycleStepPerTenLevels = -0.0575f;
constexpr float kEntrancePause = 1.0f;
// The depth of -10 has to agree with kCamZ in PlayahControllerEffects.cpp, which the failure shake
// writes with every jolt.
constexpr Vec3 kOriginalCamPos{0.0f, 0.0f, -10.0f};
// Has to equal kRestCamSize in PlayahControllerEffects.cpp, the size both slow-motion recoveries
// return to; otherwise the view would jump after the first hit.
constexpr float kCamOrthoSize = 5.0f;
constexpr float kSatelliteChance = 0.35f;
constexpr float kSatelliteTurnMost = 66.0f;

}  // namespace

PlayahController::PlayahController() = default;
PlayahController::~PlayahController() = default;

const OperationTable* PlayahController::Ops() const {
    // The table is a function-local static, built on the first call and shared by every
    // controller, so the returned pointer stays valid. The strings are the keys the operations are
    // looked up by, so renaming a method must leave its string alone unless the users of that key
    // change too.
    static const Operations<PlayahController> ops{
        {"changeATKMode", &PlayahController::changeATKMode},
        {"InputControlDown", &PlayahController::InputControlDown},
        {"InputControlUp", &PlayahController::InputControlUp},
        {"YouFailed", &PlayahController::YouFailed},
        {"DisableBGandFGStars", &PlayahController::DisableBGandFGStars},
        {"ComingBackFromMenu", &PlayahController::ComingBackFromMenu},
        {"LostBattleScreen", &PlayahController::LostBattleScreen},
        {"SpawnEnemyHitShieldPieces", &PlayahController::SpawnEnemyHitShieldPieces},
        {"ChangeShieldPiecesRenderer", &PlayahController::ChangeShieldPiecesRenderer},
        {"CalculateIncreaseGreenBarAmt", &PlayahController::CalculateIncreaseGreenBarAmt},
    };
    return &ops;
}

void PlayahController::Reflect(FieldVisitor& v) {
    v.Field("ammoAmount", ammoAmount);
    v.Field("attackMode", attackMode);
    v.Field("isShooting", isShooting);
    v.Field("isPointerDown", isPointerDown);
    v.Field("delaySpamMAXVAL", delaySpamMAXVAL);
    v.Field("selectedWeaponInt", selectedWeaponInt);
    // The Int128 values go out as text through a lambda, which formats the number held at the
    // moment it is called rather than at registration. The lambda captures this, so it must not
    // outlive the controller.
    v.Text("powerAmount", [this] { return powerAmount.ToString(); });
    v.Text("criticalPowerAmount", [this] { return criticalPowerAmount.ToString(); });
    v.Field("GetCurrentTempoInt", GetCurrentTempoInt);
    v.Field("beginGame", beginGame);
    v.Field("summoningEnemy", summoningEnemy);
    v.Field("ranOutOfAmmo", ranOutOfAmmo);
    v.Field("moveEnemyBack", moveEnemyBack);
    v.Field("runningSuccessfulDeathBoolOnlyOnce", runningSuccessfulDeathBoolOnlyOnce);
    v.Field("musicOffSettingsYes", musicOffSettingsYes);
    v.Field("summoningInProgressBattleTexts", summoningInProgressBattleTexts);
    v.Field("noNeedToKeepSettingPreBattleTextStage", noNeedToKeepSettingPreBattleTextStage);
    v.Field("successRewardAd", successRewardAd);
    v.Field("rewardAdNo", rewardAdNo);
    v.Field("startZeploCountDown", startZeploCountDown);
    v.Field("zeploCountDownFloat", zeploCountDownFloat);
    v.Ref("coinManager", coinManager);
    v.Object("ZeploCanvasBaseGO", ZeploCanvasBaseGO);
    v.Ref("zeploCanvasText", zeploCanvasText);
    v.Text("totalCoinCollected", [this] { return totalCoinCollected.ToString(); });
    v.Field("increaseGreenLvlingBarAmt", increaseGreenLvlingBarAmt);
    v.Field("CritincreaseGreenLvlingBarAmt", CritincreaseGreenLvlingBarAmt);
    v.Ref("lvl1EnemyManager", lvl1EnemyManager);
    v.Object("touchAreaGO", touchAreaGO);
    v.Object("tutorialHandGO", tutorialHandGO);
    v.Object("satelliteGO", satelliteGO);
    v.Object("planetMaskGO", planetMaskGO);
    v.Object("planetAlphaCloudMaskGO", planetAlphaCloudMaskGO);
    v.Ref("ammoAmountText", ammoAmountText);
    v.Ref("greenLvlBarIMG", greenLvlBarIMG);
    v.Object("NormalFightBGMGO", NormalFightBGMGO);
    v.Object("BossFightBGMGO", BossFightBGMGO);
    v.Object("MenuBGMGO", MenuBGMGO);
    v.Object("preBattleTextMeshProGO", preBattleTextMeshProGO);
    v.Ref("preBattleTextMeshPro", preBattleTextMeshPro);
    v.Ref("preBattleTextMeshProParent", preBattleTextMeshProParent);
    v.Object("InProgressBattleTextMastahGO", InProgressBattleTextMastahGO);
    v.Objects("weaponPrefabClone", weaponPrefabClone);
    v.Objects("DMGTextsGO", DMGTextsGO);
    v.Objects("EnemyHitRingsGO", EnemyHitRingsGO);
}

void PlayahController::Start() {
    // The setting is an int in which 0 means music plays. A first run finds no key and stores 0,
    // so later runs read a definite value.
    if (prefs->HasKey(kMusicOffSettingsYes)) {
        musicOffSettingsYes = prefs->GetInt(kMusicOffSettingsYes);
    } else {
        musicOffSettingsYes = 0;
        prefs->SetInt(kMusicOffSettingsYes, 0);
    }
    // Has to precede SetUpBattle, which writes the move speed into arrays_ without a null check.
    CreateNativeArray();
    // Hold mode (attackMode true) starts with all four flags down and waits for a touch. Automatic
    // mode starts with them up, as if a finger were already pressing.
    isPointerDown = isShooting = beginAtkCountdown = increaseDelaySpamTimer = !attackMode;
    // The bonus skills load before anything reads them: the weapon's power (which the
    // weapon shop's load hands over with its ammunition) and the coins.
    if (bonusSkillSRManager != nullptr) bonusSkillSRManager->BackFromBattle();
    // These shop checks come before SetUpBattle because it reads the equipped weapon's number and
    // prints the power that the shop hands over.
    weaponSRManager->PadlockLevelChecker();
    weaponSRManager->QSVUnlockWeaponQSVChecker();
    weaponSRManager->QSVEQWeaponQSVChecker();
    weaponSRManager->QSVPowerAndAmmoLevelQSVChecker();
    StartShootingStars();
    PickSky();
    camXform->localPosition = kOriginalCamPos;
    camXform->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    SetUpBattle();
    // The splash screen picks the first battle's music as it ends.
    for (GameObject* music : {NormalFightBGMGO, BossFightBGMGO, MenuBGMGO}) Show(music, false);
    // The stage number was filled in by SetUpBattle just above; asked any earlier, this would
    // still judge the default stage 0.
    if (IsBossStage()) {
        PlaceBlackHole();
    } else {
        LayOutBackgroundDecor();
    }
    Show(touchAreaGO, true);
    totalCoinCollected = Int128(0);
    summoningInProgressBattleTexts = false;
    if (weaponSkilSRManager != nullptr) weaponSkilSRManager->InitializeStats();
}

void PlayahController::ShowAmmo() {
    if (ammoAmountText != nullptr) ammoAmountText->text = std::to_string(ammoAmount);
}

// The order inside matters: the stage number is read first because the tutorial and the coin value
// depend on it, and the weapon index is set before the copies are dressed. Both the first battle
// and every rebuild pass through here, so anything that must not leak from one battle into the
// next belongs in this method.
void PlayahController::SetUpBattle() {
    Show(planetMaskGO, true);
    Show(planetAlphaCloudMaskGO, true);
    GetCurrentTempoInt = levelManagerMastahSO->currentLvlIntSO;
    ShowTutorialAndSatellite();
    const bool coinMult = bonusSkillSRManager != nullptr && bonusSkillSRManager->coinMultEQBool();
    // A skill that is not equipped counts as level 0, so its level adds nothing to the coins.
    const int32_t coinMultLevel = coinMult ? bonusSkillSRManager->CoinMultLVLInt() : 0;
    // The value is fixed here for the coming battle from the stage, the skill and the state of the
    // Zeplo countdown at this moment.
    if (coinManager != nullptr) coinManager->additionalAmtPlusOne = CoinsPerPickUp(GetCurrentTempoInt, coinMultLevel, startZeploCountDown);

    Show(floatingEmbersGO, false);
    // Lowers the flags a finished battle may have left up; a leftover moveEnemyBack or
    // ranOutOfAmmo would otherwise carry over into the new one.
    runningSuccessfulDeathBoolOnlyOnce = moveEnemyBack = moveEnemyBackDropFirst = ranOutOfAmmo = false;
    ranOutOfAmmoEnemyDeathRocketDelay = 0.0f;

    // The shop numbers weapons from 1 while the sprite and collider lists start at 0, so weapon 3
    // becomes index 2.
    selectedWeaponInt = weaponSRManager->eqWeaponINT - 1;
    EquipWeaponOnCopies();

    const int32_t moveLevel = bottomMenuManager != nullptr ? bottomMenuManager->currentMoveSpeedLVL : 0;
    const int32_t atkLevel = bottomMenuManager != nullptr ? bottomMenuManager->currentATKSpeedLVL : 0;
    // Each level adds a tenth to the movement factor: level 0 gives 1.0 and level 5 gives 1.5.
    // Without a menu manager the factor stays 1.0.
    arrays_->moveSpeedBoosterArray[0] = static_cast<float>(moveLevel) / 10.0f + 1.0f;
    beginGame = true;
    // The cycle shrinks in a straight line with the attack level: level 0 gives 0.115, level 10
    // gives 0.115 - 0.0575 = 0.0575, and level 20 would reach 0. A higher level cap therefore
    // needs a look at this formula.
    delaySpamMAXVAL = (static_cast<float>(atkLevel) * kThrowCycleStepPerTenLevels) / 10.0f + kThrowCycle;
    // Starts the enemy's entrance, with a countdown of kEntrancePause set beside it.
    summoningEnemy = true;
    Show(summoningEnemyGO, true);
    summoningEnemyDuration = kEntrancePause;

    WriteDamageTexts();
    ShowAttackMode();
    if (greenLvlBarIMG != nullptr) greenLvlBarIMG->fillAmount = 0.0f;
    if (cam != nullptr) cam->orthographicSize = kCamOrthoSize;
}

void PlayahController::ShowTutorialAndSatellite() {
    const bool firstStage = GetCurrentTempoInt == 0;
    Show(tutorialHandGO, firstStage);
    if (firstStage || satelliteGO == nullptr) return;
    if (random->Value() <= kSatelliteChance) {
        satelliteXform->SetLocalEulerAngles({0.0f, 0.0f, random->Range(-kSatelliteTurnMost, kSatelliteTurnMost)});
        satelliteGO->SetActive(true);
    }
}

void PlayahController::EquipWeaponOnCopies() {
    // A negative index turns into a huge unsigned number here, so the size checks below reject it
    // along with any index past the end, and the old sprite and collider stay.
    const auto w = static_cast<std::size_t>(selectedWeaponInt);
    for (int k = 0; k < kPoolSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (weaponPrefabCloneSprite[i] != nullptr && w < weaponSpriteArray.size()) weaponPrefabCloneSprite[i]->sprite = weaponSpriteArray[w];
        if (weaponPrefabCloneBC2D[i] != nullptr && w < weaponBC2DFloat2.size()) weaponPrefabCloneBC2D[i]->size = weaponBC2DFloat2[w];
    }
    if (playahHoldingWeapSprite != nullptr && w < weaponSpriteArray.size()) playahHoldingWeapSprite->sprite = weaponSpriteArray[w];
}

void PlayahController::WriteDamageTexts() {
    convertDMGToString = powerAmount.ToString();
    convertCritDMGToString = criticalPowerAmount.ToString();
    // The first half of the pool carries the normal damage and the second half the critical
    // damage. Hit feedback keeps a separate cursor for each (dmgTextINT from 0, critDmgTextINT
    // from 6), so the split here has to match those starting points.
    for (int i = 0; i < kDamageTexts; ++i) {
        Text* t = DMGTexts[static_cast<std::size_t>(i)];
        if (t != nullptr) t->text = i < kDamageTexts / 2 ? convertDMGToString : convertCritDMGToString;
    }
}

void PlayahController::ShowAttackMode() {
    if (attackModeIMG != nullptr) attackModeIMG->sprite = attackMode ? holdModeSprite : autoModeSprite;
}

// Does not look at musicOffSettingsYes, so the caller has to, as ComingBackFromMenu does. It also
// needs the new stage number in place, or it would pick the track of the previous stage.
void PlayahController::PlayFightMusic() {
    const bool boss = IsBossStage();
    Show(NormalFightBGMGO, !boss);
    Show(BossFightBGMGO, boss);
    Show(MenuBGMGO, false);
}

void PlayahController::ComingBackFromMenu() {
    // The full save has handed over the weapon; the flow has set the enemy up for the new stage.
    StartShootingStars();
    PickSky();
    // Recentres the camera, because the failure shake ends by clearing its roll but not its last
    // sideways and vertical offset.
    camXform->localPosition = kOriginalCamPos;
    camXform->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    SetUpBattle();
    if (IsBossStage()) {
        if (musicOffSettingsYes == 0) PlayFightMusic();
        preBattleTextMeshProAnim->speed = kBossTitleSpeed;
        preBattleTextMeshProParent->text = "BOSS";
        preBattleTextMeshPro->text = "BATTLE";
        // Remembers that the title's heading and speed were changed for a boss, so that the next
        // normal stage knows it has to put them back.
        noNeedToKeepSettingPreBattleTextStage = true;
        PlaceBlackHole();
    } else {
        if (musicOffSettingsYes == 0) PlayFightMusic();
        // Until a first boss title has been shown, the heading and the speed still hold their
        // original values and need no writing.
        if (noNeedToKeepSettingPreBattleTextStage) {
            preBattleTextMeshProAnim->speed = kStageTitleSpeed;
            preBattleTextMeshProParent->text = "STAGE";
        }
        preBattleTextMeshPro->text = std::to_string(GetCurrentTempoInt);
        LayOutBackgroundDecor();
    }
    // The title is activated last, once its texts and speed are set, so it does not appear with
    // those of the previous stage.
    preBattleTextMeshProGO->SetActive(true);
    Show(touchAreaGO, true);
    // The old total can be dropped now, as LostBattleScreen has already copied it to the level
    // manager.
    totalCoinCollected = Int128(0);
    if (levelManager->bannerIsLoaded) levelManager->ShowBanner();
    summoningInProgressBattleTexts = false;
}

void PlayahController::LostBattleScreen() {
    for (GameObject* overlay : {levelManager->AmmoCanvasGO, levelManager->SettingsCanvasGO}) Show(overlay, false);
    Show(planetMaskGO, false);
    Show(planetAlphaCloudMaskGO, false);
    postBattleTitleText->text = "TRY AGAIN!";
    // With music switched off, none of the three tracks is touched, so the menu music does not
    // start either.
    if (musicOffSettingsYes == 0) {
        Show(NormalFightBGMGO, false);
        Show(BossFightBGMGO, false);
        Show(MenuBGMGO, true);
    }
    // Past stage 0 a ready rewarded video offers to double the coins; stage 0 shows the
    // single collect button alone, without the panels around it.
    const bool firstStage = GetCurrentTempoInt == 0;
    if (!firstStage && levelManager->RewardedVideoReady()) {
        postBattleCollect.ShowDoubled(totalCoinCollected);
    } else {
        postBattleCollect.ShowSingle(totalCoinCollected);
    }
    postBattleCollect.HideFreeGift();
    postBattleCollect.ShowChildPanels(!firstStage);
    // Hands the total over before the canvas is shown, so the collect buttons pay out the same
    // number they display.
    levelManager->finalCollectedCoinVal = totalCoinCollected;
    levelManager->PostBattleCanvasGO->SetActive(true);
    weaponSRManager->BackFromBattle();
    if (lvl1EnemyManager != nullptr) lvl1EnemyManager->TurnOffAllShields();
    // Ends the enemy's retreat, which would otherwise go on behind the screen.
    moveEnemyBack = false;
}

}  // namespace pt
