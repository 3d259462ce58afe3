/*
 * Runs the game's progress from loading to saving and switches between menus and battle. Awake
 * opens the save store and reads the stage, and Start, which needs that open store, loads the
 * settings and the coin and gem totals. While the game runs the totals live in the shared
 * levelManagerMastahSO; the labels and the store are filled from it. A battle's coins wait in
 * finalCollectedCoinVal, the collect methods add them to the total, and BackToPlayMode saves and
 * clears them for the next battle. Each save goes through WriteProgress, whose result in
 * savedQSVVals tells whether the data reached the disk.
 */
#include "flow/LevelManager.h"

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/PlanetDefSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/TopMenuManager.h"
#include "state/LevelManagerMastahSO.h"
#include "state/NumberDisplay.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/SaveCheck.h"
#include "state/SaveKeys.h"

namespace pt {

// A borrowed pointer to the store that a LevelManager owns; it is null before Awake and again
// after that owner is destroyed.
SaveStore* LevelManager::qsvFile = nullptr;

namespace {
// The game runs at 30 frames per second, without waiting for the display's refresh.
constexpr int kTargetFrameRate = 30;
// A button press is felt as a short pulse.
constexpr int kButtonPulseMs = 3;

// Lets the menu switches below run over canvases the scene left unset.
void SetCanvas(Canvas* canvas, bool on) {
    if (canvas != nullptr) canvas->SetEnabled(on);
}
}  // namespace

LevelManager::LevelManager() = default;

// Clears the shared pointer only if it still points at this object's store, so destroying an older
// manager does not cut off a newer one.
LevelManager::~LevelManager() {
    if (qsvFile == ownedSave_.get()) qsvFile = nullptr;
}

// Maps text names to methods. The table is static, built on the first call and shared by all
// instances, so the returned pointer stays valid. The texts are separate from the method names:
// renaming a method leaves its text as it was, and callers that use the text depend on its exact
// spelling.
const OperationTable* LevelManager::Ops() const {
    static const Operations<LevelManager> ops{
        {"UpdateCoinText", &LevelManager::UpdateCoinText},
        {"UpdateGemText", &LevelManager::UpdateGemText},
        {"SaveAllQSVVals", &LevelManager::SaveAllQSVVals},
        {"BackToPlayMode", &LevelManager::BackToPlayMode},
        {"PostBatttleCollectNormalCoin", &LevelManager::PostBatttleCollectNormalCoin},
        {"PostBatttleCollectDoubleCoin", &LevelManager::PostBatttleCollectDoubleCoin},
        {"beginAdLoading", &LevelManager::beginAdLoading},
        {"CreateAndLoadBannerAd", &LevelManager::CreateAndLoadBannerAd},
        {"CreateAndLoadRewardedAd", &LevelManager::CreateAndLoadRewardedAd},
        {"CreateAndLoadInterAd", &LevelManager::CreateAndLoadInterAd},
        {"ShowInterAd", &LevelManager::ShowInterAd},
        {"UserChoseToWatchRewardAd", &LevelManager::UserChoseToWatchRewardAd},
        {"TappedZeploCarOpenMenu", &LevelManager::TappedZeploCarOpenMenu},
        {"NoThankYouZeploMenu", &LevelManager::NoThankYouZeploMenu},
        {"OpenMainSettingsMenu", &LevelManager::OpenMainSettingsMenu},
        {"CloseMainSettingsMenu", &LevelManager::CloseMainSettingsMenu},
        {"ChangeSoundSettings", &LevelManager::ChangeSoundSettings},
        {"ChangeMusicSettings", &LevelManager::ChangeMusicSettings},
        {"ChangeVibrationSettings", &LevelManager::ChangeVibrationSettings},
        {"OpenAdmobPrivacySettingsMenu", &LevelManager::OpenAdmobPrivacySettingsMenu},
        {"AdmobPrivacyPolicy", &LevelManager::AdmobPrivacyPolicy},
        {"ChangeToYesAdmob", &LevelManager::ChangeToYesAdmob},
        {"ChangeToNoAdmob", &LevelManager::ChangeToNoAdmob},
        {"OpenAnalyticsSettingsMenu", &LevelManager::OpenAnalyticsSettingsMenu},
        {"AnalyticsPrivacyPolicy", &LevelManager::AnalyticsPrivacyPolicy},
        {"ChangeToYesAnalytics", &LevelManager::ChangeToYesAnalytics},
        {"ChangeToNoAnalytics", &LevelManager::ChangeToNoAnalytics},
        {"OpenJibunPrivacyPolicy", &LevelManager::OpenJibunPrivacyPolicy},
        {"RateUsYes", &LevelManager::RateUsYes},
        {"RateUsNo", &LevelManager::RateUsNo},
    };
    return &ops;
}

void LevelManager::Reflect(FieldVisitor& v) {
    v.Field("soundOffSettingsYes", soundOffSettingsYes);
    v.Field("vibrationReverseYes", vibrationReverseYes);
    v.Field("currentLvlInt", currentLvlInt);
    v.Field("GDPRPrivacyModeInt", GDPRPrivacyModeInt);
    // Int128 is shown as text through a function that reads the value when it is called.
    v.Text("finalCollectedCoinVal", [this] { return finalCollectedCoinVal.ToString(); });
    v.Field("preCoinSuffix", preCoinSuffix);
    v.Field("preGemSuffix", preGemSuffix);
    v.Field("savedQSVVals", savedQSVVals);
    v.Field("DestroyedPlanetPSYes", DestroyedPlanetPSYes);
    v.Field("bannerIsLoaded", bannerIsLoaded);
    v.Field("rewardIsLoaded", rewardIsLoaded);
    v.Field("shownInterInPrevRound", shownInterInPrevRound);
    v.Field("zeploCarInt", zeploCarInt);
    v.Field("zeploAdImmunity", zeploAdImmunity);
    v.Field("widthInPixels", widthInPixels);
    v.Field("width", width);
    v.Field("bannerAdUnitId", settings.bannerAdUnitId);
    v.Field("rewardAdUnitId", settings.rewardAdUnitId);
    v.Field("interAdUnitId", settings.interAdUnitId);
    // Joins a request's extras into one JSON object. The size test puts a comma before each pair
    // but the first: pairs a=1 and b=2 give {"a":"1","b":"2"}, and no pairs give {}.
    const auto extras = [](const AdRequest& r) {
        std::string json = "{";
        for (const auto& [key, value] : r.Extras()) {
            if (json.size() > 1) json += ",";
            json += "\"" + key + "\":\"" + value + "\"";
        }
        return json + "}";
    };
    // The lambda takes its own copy of extras, so it does not refer to a local that ends with
    // Reflect; it does need this object to stay alive.
    v.Text("bannerAdRequest", [this, extras] { return extras(bannerAdRequest); }, true);
    v.Text("rewardAdRequest", [this, extras] { return extras(rewardAdRequest); }, true);
    v.Text("interAdRequest", [this, extras] { return extras(interAdRequest); }, true);
    v.Ref("thePlayah", thePlayah);
    v.Ref("CoinCountText", CoinCountText);
    v.Ref("GemCountText", GemCountText);
    v.Ref("currentLvlText", currentLvlText);
    v.Ref("nextLvlText", nextLvlText);
    v.Object("PostBattleCanvasGO", PostBattleCanvasGO);
    v.Object("TopMenuCanvasGO", TopMenuCanvasGO);
    v.Object("BottomMenuCanvasGO", BottomMenuCanvasGO);
    v.Object("WeapSRCanvasGO", WeapSRCanvasGO);
    v.Object("WeapSkillSRCanvasGO", WeapSkillSRCanvasGO);
    v.Object("PlanetDefSRCanvasGO", PlanetDefSRCanvasGO);
    v.Object("BonusSkillSRCanvasGO", BonusSkillSRCanvasGO);
    v.Object("ResetGemCanvasGO", ResetGemCanvasGO);
    v.Object("TapHereToPlayCanvasGO", TapHereToPlayCanvasGO);
    v.Object("AmmoCanvasGO", AmmoCanvasGO);
    v.Object("SettingsCanvasGO", SettingsCanvasGO);
    v.Object("SettingsMenuGO", SettingsMenuGO);
    v.Ref("soundSettingText", soundSettingText);
    v.Ref("musicSettingText", musicSettingText);
    v.Ref("vibrationSettingText", vibrationSettingText);
    v.Object("AdmobPrivacySettingsBase", AdmobPrivacySettingsBase);
    v.Object("AnalyticsSettingsBase", AnalyticsSettingsBase);
    v.Object("RateUsGO", RateUsGO);
    v.Object("thePlayahLegGO", thePlayahLegGO);
    v.Object("thePlayahLeg1GO", thePlayahLeg1GO);
    v.Object("thePlayahBodyGO", thePlayahBodyGO);
    v.Object("thePlayahHeadGO", thePlayahHeadGO);
}

void LevelManager::Awake() {
    world().time.targetFrameRate = kTargetFrameRate;
    world().time.vSyncCount = 0;

    // A damaged save is kept aside and never played from (nor saved over the backup).
    ownedSave_ = std::make_unique<SaveStore>(SaveStore::Open(saveFilePath, SaveDamage));
    // Set before the first key is read below; from here other components can reach the store
    // through the static pointer.
    qsvFile = ownedSave_.get();

    // A new save starts at stage 0, which makes the labels show 0 and 1. The check includes the
    // type, so a value stored under this key as something else does not count.
    if (!qsvFile->KeyExists(kLMCurrentLVLINT, SaveType::Int)) qsvFile->SaveInt(kLMCurrentLVLINT, 0);
    levelManagerMastahSO->currentLvlIntSO = qsvFile->LoadInt(kLMCurrentLVLINT);
    // A copy of the shared stage number; it is read again in BackToPlayMode, so a stage won in
    // between shows up there.
    currentLvlInt = levelManagerMastahSO->currentLvlIntSO;
    SetStageLabels();
}

void LevelManager::Start() {
    if (prefs->HasKey(kSoundOffSettingsYes)) {
        // 0 means sound on and 1 means sound off, hence the inverted test when the sources are
        // switched.
        soundOffSettingsYes = prefs->GetInt(kSoundOffSettingsYes);
        EnableSharedSounds(soundOffSettingsYes != 1);
    } else {
        soundOffSettingsYes = 0;
        EnableSharedSounds(true);
        prefs->SetInt(kSoundOffSettingsYes, 0);
    }
    if (prefs->HasKey(kVibrationOn)) {
        // Reversed in spite of the key's name: 0 lets vibration through, as Pulse tests it.
        vibrationReverseYes = prefs->GetInt(kVibrationOn);
    } else {
        vibrationReverseYes = 0;
        prefs->SetInt(kVibrationOn, 0);
    }
    // The settings menu shows the stored setting from the start, not the scene's text.
    ShowVibrationSetting();

    if (!qsvFile->KeyExists(kTotalGemCount, SaveType::Int)) qsvFile->SaveInt(kTotalGemCount, 0);
    levelManagerMastahSO->TotalGemCountSO = qsvFile->LoadInt(kTotalGemCount);
    UpdateGemText();

    // The store refuses a save whose coin text does not parse; a total missing from a
    // usable save starts at 0.
    std::optional<Int128> coins;
    // The total is stored as decimal text because it is 128 bits wide. WriteProgress writes it
    // with ToString, so that output must stay readable by Parse.
    if (qsvFile->KeyExists(kTotalCoinCount, SaveType::String)) coins = Int128::Parse(qsvFile->LoadString(kTotalCoinCount));
    if (!coins) {
        qsvFile->SaveString(kTotalCoinCount, "0");
        coins = Int128(0);
    }
    levelManagerMastahSO->TotalCoinCountInt128SO = *coins;
    UpdateCoinText();

    GDPRPrivacyModeInt = prefs->GetInt(kGDPRPrivacyMode, 0);
    // Ads start loading here only when the stored flag is 1; with the key absent or at another
    // value nothing is requested at this point.
    if (prefs->HasKey(kGFPRFinished) && prefs->GetInt(kGFPRFinished) == 1) beginAdLoading();
}

// Switches the sources themselves, in addition to the SoundOn test that PlaySound makes for each
// sound.
void LevelManager::EnableSharedSounds(bool on) {
    for (AudioSource* s : sharedSounds)
        if (s != nullptr) s->SetEnabled(on);
    for (GameObject* o : sharedSoundObjects) Show(o, on);
}

void LevelManager::SetStageLabels() {
    if (currentLvlText != nullptr) currentLvlText->text = std::to_string(currentLvlInt);
    if (nextLvlText != nullptr) nextLvlText->text = std::to_string(currentLvlInt + 1);
}

void LevelManager::UpdateCoinText() {
    const Abbreviated shown = AbbreviateCoins(levelManagerMastahSO->TotalCoinCountInt128SO);
    // The mantissa is replaced only when the coin text is abbreviated; otherwise preCoinSuffix
    // keeps its earlier value. The gem version stores it each time.
    if (shown.abbreviated) preCoinSuffix = shown.mantissa;
    if (CoinCountText != nullptr) CoinCountText->text = shown.text;
}

void LevelManager::UpdateGemText() {
    const Abbreviated shown = AbbreviateGems(levelManagerMastahSO->TotalGemCountSO);
    preGemSuffix = shown.mantissa;
    if (GemCountText != nullptr) GemCountText->text = shown.text;
}

void LevelManager::PlaySound(AudioSource* sound) {
    if (SoundOn() && sound != nullptr) sound->Play();
}

void LevelManager::PlaySound(AudioSource* sound, float pitch) {
    if (!SoundOn() || sound == nullptr) return;
    // The pitch stays on the source, so a later call without a pitch plays at the last one set
    // here.
    sound->pitch = pitch;
    sound->Play();
}

void LevelManager::ButtonPulse() { Pulse(kButtonPulseMs); }

void LevelManager::Pulse(int milliseconds) {
    // The single gate for vibration in this class; a missing device is the same as vibration
    // turned off.
    if (vibrationReverseYes == 0 && device != nullptr) device->Vibrate(milliseconds);
}

void LevelManager::ClickFeedback() { Feedback(normalButtClickSound); }

void LevelManager::Feedback(AudioSource* sound) {
    PlaySound(sound);
    ButtonPulse();
}

// Order matters here: progress is saved while the menus' choices are current, the stage number is
// refreshed before the labels use it, and the player is brought back once the menus are hidden and
// the battle overlay is showing.
void LevelManager::BackToPlayMode() {
    // Drops the finished battle's coins, so they must have been added to the total before this is
    // called.
    finalCollectedCoinVal = Int128(0);
    // Undo the destroyed look only if it was shown: the body parts return, the effects stop, and
    // clearing the flag keeps this from running again next time.
    if (DestroyedPlanetPSYes) {
        for (GameObject* part : {thePlayahLegGO, thePlayahLeg1GO, thePlayahBodyGO, thePlayahHeadGO}) Show(part, true);
        for (ParticleSystem* ps : {destroyedPlanetPS1, destroyedPlanetPS2, destroyedPlanetPS3})
            if (ps != nullptr) ps->Stop();
        DestroyedPlanetPSYes = false;
    }
    ClickFeedback();
    // The full save, which also hands the equipped weapon's ammunition and power over before the
    // player returns to battle.
    SaveAllQSVVals();
    if (lvl1EnemyManager != nullptr) lvl1EnemyManager->SettingEnemyActive();
    currentLvlInt = levelManagerMastahSO->currentLvlIntSO;
    OfferZeploCar();

    // Both the canvases and their objects are switched off, the counterpart of what
    // PostBatttleCollectNormalCoin switches on.
    for (Canvas* c : {TopMenuCanvas, BottomMenuCanvas, WeapSRCanvas, WeapSkillSRCanvas, PlanetDefSRCanvas, BonusSkillSRCanvas,
                      ResetGemCanvas, TapHereToPlayCanvas})
        SetCanvas(c, false);
    for (GameObject* o : {PostBattleCanvasGO, TopMenuCanvasGO, BottomMenuCanvasGO, WeapSRCanvasGO, WeapSkillSRCanvasGO,
                          PlanetDefSRCanvasGO, BonusSkillSRCanvasGO, ResetGemCanvasGO, TapHereToPlayCanvasGO})
        Show(o, false);
    Show(AmmoCanvasGO, true);
    Show(SettingsCanvasGO, true);

    if (thePlayah != nullptr) thePlayah->ComingBackFromMenu();
    SetStageLabels();
    // Reuse a loaded banner. The flag is also cleared when a pause destroys the banner, and then a
    // new one is requested here.
    if (bannerIsLoaded) {
        ShowBanner();
    } else {
        CreateAndLoadBannerAd();
    }
}

// Brings the menus back after a battle and pays its coins once. The total changes in memory only;
// the next save stores it.
void LevelManager::PostBatttleCollectNormalCoin() {
    ClickFeedback();
    if (topMenuManager != nullptr) topMenuManager->OnEnabledAfterBattle();
    for (Canvas* c : {TopMenuCanvas, BottomMenuCanvas, TapHereToPlayCanvas}) SetCanvas(c, true);
    for (GameObject* o : {TopMenuCanvasGO, BottomMenuCanvasGO, TapHereToPlayCanvasGO}) Show(o, true);
    if (TopMenuCanvasAnim != nullptr) {
        // The animator is enabled first so that the entry animation has a running animator to play
        // on.
        TopMenuCanvasAnim->SetEnabled(true);
        TopMenuCanvasAnim->Play("TopCanvasManager");
    }
    if (BottomMenuCanvasAnim != nullptr) {
        BottomMenuCanvasAnim->SetEnabled(true);
        BottomMenuCanvasAnim->Play("summonBottomMenuCanvas");
    }
    SetCanvas(WeapSRCanvas, true);
    // Of the five menu pages only the weapons canvas is drawn. The objects of the other four are
    // still activated below, so their components are live while their canvases are off.
    for (Canvas* c : {WeapSkillSRCanvas, PlanetDefSRCanvas, BonusSkillSRCanvas, ResetGemCanvas}) SetCanvas(c, false);
    Show(PostBattleCanvasGO, false);
    for (GameObject* o : {WeapSRCanvasGO, WeapSkillSRCanvasGO, PlanetDefSRCanvasGO, BonusSkillSRCanvasGO, ResetGemCanvasGO})
        Show(o, true);

    levelManagerMastahSO->AddCoins(finalCollectedCoinVal);
    UpdateCoinText();
}

// Adds the battle's coins a single time; the doubling comes from calling it on top of another
// payment. With 40 collected and a total of 100, the normal collect gives 140 and this gives 180.
// Neither clears finalCollectedCoinVal, so each further call pays again.
void LevelManager::PostBatttleCollectDoubleCoin() {
    levelManagerMastahSO->AddCoins(finalCollectedCoinVal);
    UpdateCoinText();
}

void LevelManager::SaveAllQSVVals() { WriteProgress(true); }

// Gathers each manager's values in the store, then the totals, and writes to disk once at the end.
// The three skill managers may be absent, and their part is then skipped; weaponSRManager, the
// store and the shared state must be set.
void LevelManager::WriteProgress(bool handOverWeapon) {
    // Cleared first, so the flag is true only after the sync below has succeeded.
    savedQSVVals = false;
    weaponSRManager->SaveUpgradeQSV();
    weaponSRManager->SaveEQWeapQSV();
    // Skipped on a pause, because this step would refill the ammunition in the middle of a battle.
    if (handOverWeapon) weaponSRManager->SaveAmmoAndPower();
    if (weaponSkilSRManager != nullptr) {
        weaponSkilSRManager->SaveBoughtWeaponSkillsQSV();
        weaponSkilSRManager->SaveEquipWeaponSkillsQSV();
        weaponSkilSRManager->SaveWeaponSkillLVLQSV();
    }
    if (bonusSkillSRManager != nullptr) {
        bonusSkillSRManager->SaveBoughtBonusSkillsQSV();
        bonusSkillSRManager->SaveEquipBonusSkillsQSV();
        bonusSkillSRManager->SaveBonusSkillLVLQSV();
    }
    // The layers bought and equipped are saved with the rest, not only the gems spent on them.
    if (planetDefSRManager != nullptr) {
        planetDefSRManager->SaveBoughtPlanetDefSkillsQSV();
        planetDefSRManager->SaveEquipPlanetDefSkillsQSV();
    }
    // The totals come from the shared state and not from the labels, which may hold an abbreviated
    // text.
    qsvFile->SaveString(kTotalCoinCount, levelManagerMastahSO->TotalCoinCountInt128SO.ToString());
    qsvFile->SaveInt(kTotalGemCount, levelManagerMastahSO->TotalGemCountSO);
    qsvFile->SaveInt(kLMCurrentLVLINT, levelManagerMastahSO->currentLvlIntSO);
    // Only a save that reached the disk counts: otherwise the next pause tries again.
    savedQSVVals = qsvFile->Sync();
}

void LevelManager::OnApplicationPause(bool pause) {
    if (!pause) return;
    // Everything earned since the last battle began (coins collected, bought in the
    // menus) reaches the disk at every pause; the full save ends with the sync. The
    // weapon is not handed to the player here, which stores nothing and would refill the
    // ammunition of a battle in progress. A failed write leaves the previous file whole
    // and the values in memory; the next pause or full save writes them again.
    const bool firstInRun = !savedQSVVals;
    // Overwrites savedQSVVals, which is why the old value is read beforehand.
    WriteProgress(false);
    if (firstInRun) {
        if (ads != nullptr) {
            ads->Destroy(bannerView);
            ads->Destroy(interstitial);
        }
        // The banner has just been destroyed, so BackToPlayMode must request another instead of
        // showing it.
        bannerIsLoaded = false;
    }
    // Settings whose write failed go with it.
    prefs->Flush();
}

}  // namespace pt
