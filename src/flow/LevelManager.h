#pragma once
// The game's flow manager: opens the save store and loads the totals, switches between
// the menus and the battle, pays out a battle's coins, owns the ads, and writes
// everything back at the full save and when the app goes to the background.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdRequest.h"
#include "platform/Ads.h"
#include "platform/Component.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
class PrefsStore;
class SaveStore;
class Text;
class Image;
class Canvas;
class Animator;
class AudioSource;
class ParticleSystem;
class Device;
class Random;
class PlayahController;
class Lvl1EnemyManager;
class WeaponSkilSRManager;
class BonusSkillSRManager;
class PlanetDefSRManager;
class TopMenuManager;
class WeaponSRManager;

// The addresses the game opens and its ad units: settings of the program.
struct FlowSettings {
    std::string bannerAdUnitId = "planet-toss/banner-top";
    std::string rewardAdUnitId = "planet-toss/rewarded-video";
    std::string interAdUnitId = "planet-toss/interstitial";
    std::string adNetworkPrivacyUrl = "https://planet-toss.example/privacy/ads";
    std::string analyticsPrivacyUrl = "https://planet-toss.example/privacy/analytics";
    std::string gamePrivacyUrl = "https://planet-toss.example/privacy";
    std::string storePageUrl = "https://planet-toss.example/store";
};

class LevelManager : public Component {
public:
    LevelManager();
    ~LevelManager() override;
    std::string_view TypeName() const override { return "LevelManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Awake() override;
    void Start() override;

    // Shows the coin total (and the gem total) in the top bar; called after every change.
    void UpdateCoinText();
    void UpdateGemText();
    // The full save: every progress value into the save store, then to disk.
    void SaveAllQSVVals();
    // The app goes to (true) or comes back from (false) the background.
    void OnApplicationPause(bool pause);

    // The player taps the play area in the menus: save, set up the stage, back to battle.
    void BackToPlayMode();
    // The post-battle collect buttons.
    void PostBatttleCollectNormalCoin();
    void PostBatttleCollectDoubleCoin();

    // Ads.
    void beginAdLoading();
    void CreateAndLoadBannerAd();
    void CreateAndLoadRewardedAd();
    void CreateAndLoadInterAd();
    void ShowInterAd();
    void ShowBanner();
    void HideBanner();
    // The post-battle x2 button (1) and the Zeplo car's offer (any other number): the
    // rewarded video is shown when it can be; the x2 button pays the coins once at once,
    // and once more when the video's reward is earned.
    void UserChoseToWatchRewardAd(int rewardNoButt);
    // The Zeplo car's offer: tapping the car opens the panel that explains its reward,
    // "no thank you" closes it.
    void TappedZeploCarOpenMenu();
    void NoThankYouZeploMenu();
    // Whether a rewarded video can be shown now; when none is loaded or loading, one is
    // requested first.
    bool RewardedVideoReady();

    // The settings menu, opened from the battle overlay: sound, music and vibration
    // toggles, the two consent panels and the privacy pages (LevelManagerSettings.cpp).
    void OpenMainSettingsMenu();
    void CloseMainSettingsMenu();
    void ChangeSoundSettings();
    void ChangeMusicSettings();
    void ChangeVibrationSettings();
    void OpenAdmobPrivacySettingsMenu();
    void AdmobPrivacyPolicy();
    void ChangeToYesAdmob();
    void ChangeToNoAdmob();
    void OpenAnalyticsSettingsMenu();
    void AnalyticsPrivacyPolicy();
    void ChangeToYesAnalytics();
    void ChangeToNoAnalytics();
    void OpenJibunPrivacyPolicy();
    // The rate prompt: yes opens the game's store page; both close it.
    void RateUsYes();
    void RateUsNo();

    // Feedback of a button press, as every menu button gives it.
    void ClickFeedback();
    // Feedback every screen gives: a sound unless the player turned sound off (a sound the
    // scene left unset plays nothing), at a pitch when given; a vibration pulse unless the
    // player turned vibration off.
    bool SoundOn() const { return soundOffSettingsYes == 0; }
    void PlaySound(AudioSource* sound);
    void PlaySound(AudioSource* sound, float pitch);
    void Pulse(int milliseconds);
    // The pulse a button press gives, without its sound.
    void ButtonPulse();
    // A button's own sound and the button pulse, each as the settings allow.
    void Feedback(AudioSource* sound);

    // The save store, opened when the flow manager is created; shared by every component
    // that loads or saves.
    static SaveStore* qsvFile;

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    PrefsStore* prefs = nullptr;
    Ads* ads = nullptr;
    Device* device = nullptr;
    Random* random = nullptr;
    FlowSettings settings;
    std::filesystem::path saveFilePath;
    PlayahController* thePlayah = nullptr;
    Lvl1EnemyManager* lvl1EnemyManager = nullptr;
    WeaponSkilSRManager* weaponSkilSRManager = nullptr;
    BonusSkillSRManager* bonusSkillSRManager = nullptr;
    PlanetDefSRManager* planetDefSRManager = nullptr;
    TopMenuManager* topMenuManager = nullptr;
    WeaponSRManager* weaponSRManager = nullptr;

    Text* CoinCountText = nullptr;
    Text* GemCountText = nullptr;
    Text* currentLvlText = nullptr;
    Text* nextLvlText = nullptr;

    GameObject* PostBattleCanvasGO = nullptr;
    Canvas* PostBattleCanvas = nullptr;
    GameObject* TopMenuCanvasGO = nullptr;
    Canvas* TopMenuCanvas = nullptr;
    Animator* TopMenuCanvasAnim = nullptr;
    GameObject* BottomMenuCanvasGO = nullptr;
    Canvas* BottomMenuCanvas = nullptr;
    Animator* BottomMenuCanvasAnim = nullptr;
    GameObject* WeapSRCanvasGO = nullptr;
    Canvas* WeapSRCanvas = nullptr;
    GameObject* WeapSkillSRCanvasGO = nullptr;
    Canvas* WeapSkillSRCanvas = nullptr;
    GameObject* PlanetDefSRCanvasGO = nullptr;
    Canvas* PlanetDefSRCanvas = nullptr;
    GameObject* BonusSkillSRCanvasGO = nullptr;
    Canvas* BonusSkillSRCanvas = nullptr;
    GameObject* ResetGemCanvasGO = nullptr;
    Canvas* ResetGemCanvas = nullptr;
    GameObject* TapHereToPlayCanvasGO = nullptr;
    Canvas* TapHereToPlayCanvas = nullptr;
    GameObject* AmmoCanvasGO = nullptr;
    GameObject* SettingsCanvasGO = nullptr;

    ParticleSystem* destroyedPlanetPS1 = nullptr;
    ParticleSystem* destroyedPlanetPS2 = nullptr;
    ParticleSystem* destroyedPlanetPS3 = nullptr;
    GameObject* thePlayahLegGO = nullptr;
    GameObject* thePlayahLeg1GO = nullptr;
    GameObject* thePlayahBodyGO = nullptr;
    GameObject* thePlayahHeadGO = nullptr;

    // The shared sound effects; components play them through these fields.
    AudioSource* normalButtClickSound = nullptr;
    AudioSource* equipSound = nullptr;
    AudioSource* unEquipSound = nullptr;
    AudioSource* upgradingWeapSound = nullptr;
    AudioSource* resetingGemSound = nullptr;
    AudioSource* resetGemSuccessSound = nullptr;
    AudioSource* bottomMenuSkillMaxxedSound = nullptr;
    AudioSource* additionalCoinAmtFreeGiftSound = nullptr;
    AudioSource* coinPurchaseSuccessSound = nullptr;
    AudioSource* freeGiftMenuSwooshSound = nullptr;
    AudioSource* postBattleMenuSwooshSound = nullptr;
    AudioSource* topMenuSwooshSound = nullptr;
    AudioSource* coinShopSwooshSound = nullptr;
    AudioSource* preBattleSwooshSound = nullptr;
    AudioSource* postBattleSwooshSound = nullptr;
    AudioSource* unlockingWeapSound = nullptr;
    AudioSource* unlockingWeapSkillSound = nullptr;
    AudioSource* unlockingBonusSkillSound = nullptr;
    AudioSource* masteredWeapSkillSound = nullptr;
    AudioSource* masteredBonusSkillSound = nullptr;
    AudioSource* weapahnThrowSound = nullptr;
    AudioSource* enemyHitNormalSound = nullptr;
    AudioSource* enemyHitCriticalSound = nullptr;
    AudioSource* PreEnemySuccessDeathSound = nullptr;
    AudioSource* PostEnemySuccessDeathSound = nullptr;
    AudioSource* PreEnemyFailedDeathSound = nullptr;
    AudioSource* PostEnemyFailedDeathSound = nullptr;
    AudioSource* hitMetalSound = nullptr;
    AudioSource* coinLootSound = nullptr;
    AudioSource* coinLoot1Sound = nullptr;
    AudioSource* coinLoot2Sound = nullptr;
    AudioSource* coinLoot3Sound = nullptr;
    AudioSource* coinLoot4Sound = nullptr;
    // The set the sound setting switches on and off together.
    std::vector<AudioSource*> sharedSounds;
    std::vector<GameObject*> sharedSoundObjects;

    // The settings menu, its three toggle labels, its two consent panels; the rate prompt.
    GameObject* SettingsMenuGO = nullptr;
    Text* soundSettingText = nullptr;
    Text* musicSettingText = nullptr;
    Text* vibrationSettingText = nullptr;
    GameObject* AdmobPrivacySettingsBase = nullptr;
    GameObject* AnalyticsSettingsBase = nullptr;
    GameObject* RateUsGO = nullptr;

    // --- state read by other components ---
    int32_t soundOffSettingsYes = 0;
    int32_t vibrationReverseYes = 0;
    int32_t currentLvlInt = 0;
    int32_t GDPRPrivacyModeInt = 0;
    Int128 finalCollectedCoinVal;
    float preCoinSuffix = 0.0f;
    float preGemSuffix = 0.0f;
    bool DestroyedPlanetPSYes = false;
    // Set once a full save has completed in this run.
    bool savedQSVVals = false;

    // --- ads ---
    BannerId bannerView;
    RewardedAdId rewardedAd;
    InterstitialId interstitial;
    bool bannerIsLoaded = false;
    bool rewardIsLoaded = false;
    AdRequest bannerAdRequest;
    AdRequest rewardAdRequest;
    AdRequest interAdRequest;
    float widthInPixels = 0.0f;
    int32_t width = 0;
    AdSize adaptiveSize;
    bool shownInterInPrevRound = false;
    // The Zeplo car's reward this time: zeploCarInt is one of these.
    static constexpr int32_t kZeploDoubleCoins = 0;
    static constexpr int32_t kZeploNoAds = 1;
    int32_t zeploCarInt = 0;
    bool zeploAdImmunity = false;
    // The Zeplo car, its two labels and its offer panel.
    GameObject* ZeploCarGO = nullptr;
    GameObject* ZeploCarx2TextGO = nullptr;
    GameObject* ZeploCarNoAdsTextGO = nullptr;
    GameObject* ZeploMenuCamvasGO = nullptr;
    Text* zeploMenuCanvasTitleText = nullptr;
    Text* zeploMenuCanvasSubTitleText = nullptr;
    Text* zeploMenuCanvasGiveMeText = nullptr;
    Image* zeploMenuCanvasImg = nullptr;
    std::string zeploMenuCanvasDoubleCoinSprite;
    std::string zeploMenuCanvasNoAdSprite;

private:
    // The full save's steps, with or without handing the equipped weapon to the player.
    void WriteProgress(bool handOverWeapon);
    void SetStageLabels();
    // Before a battle: now and then the car flies by with a reward for a rewarded video.
    void OfferZeploCar();
    void EnableSharedSounds(bool on);
    void ShowVibrationSetting();
    void AnswerAdConsentInSettings(int32_t privacyMode);
    AdRequest BuildRequest() const;
    std::unique_ptr<SaveStore> ownedSave_;
};

}  // namespace pt
