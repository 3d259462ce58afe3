/*
 * Decides at start-up whether the splash animation may run at once or has to wait for two consent
 * panels. Outside the consent regions, or once the panels have been answered, Awake enables the
 * animation directly. Otherwise the ad answer opens the analytics panel, and the analytics answer
 * enables the animation. The animation then calls the sound, music and closing methods by name,
 * and TurnOffSplashScreen passes the screen to the stage title. Answers are kept in the
 * preferences, and the ad choice is also handed to the flow manager.
 */
#include "flow/SplashScreen.h"

#include <algorithm>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// The title plays at half speed after the splash.
constexpr float kTitleSpeedAfterSplash = 0.5f;
}  // namespace

bool SplashScreen::IsConsentRegion(std::string_view region) {
    return std::find(kConsentRegions.begin(), kConsentRegions.end(), region) != kConsentRegions.end();
}

const OperationTable* SplashScreen::Ops() const {
    // Built on the first call and shared by every SplashScreen, so the returned pointer stays
    // valid.
    static const Operations<SplashScreen> ops{
        {"YesAdmobButt", &SplashScreen::YesAdmobButt},
        {"NoAdmobButt", &SplashScreen::NoAdmobButt},
        {"YesAnalytics", &SplashScreen::YesAnalytics},
        {"NoAnalytics", &SplashScreen::NoAnalytics},
        {"AdmobPrivacyPolicy", &SplashScreen::AdmobPrivacyPolicy},
        {"AnalyticsPrivacyPolicy", &SplashScreen::AnalyticsPrivacyPolicy},
        {"logoFooshSound", &SplashScreen::logoFooshSound},
        {"PreBattlePrepareMusic", &SplashScreen::PreBattlePrepareMusic},
        {"TurnOffSplashScreen", &SplashScreen::TurnOffSplashScreen},
    };
    return &ops;
}

void SplashScreen::Reflect(FieldVisitor& v) {
    v.Field("regionString", regionString);
    v.Object("jibunMastahGO", jibunMastahGO);
    v.Object("GDPRAdmobGO", GDPRAdmobGO);
    v.Object("AnalyticsEUGO", AnalyticsEUGO);
    v.Ref("jibunAnim", jibunAnim);
    v.Ref("preparingBattleText", preparingBattleText);
}

void SplashScreen::Awake() {
    regionString = device->RegionCode().value_or("");
    if (!IsConsentRegion(regionString)) {
        // Personalised ads, unless the player has answered already (in the settings): that
        // answer stays.
        if (!prefs->HasKey(kGDPRPrivacyMode)) prefs->SetInt(kGDPRPrivacyMode, 0);
        prefs->SetInt(kShownGDPRPrivacyMode, 1);
        prefs->SetInt(kGFPRFinished, 1);
        jibunAnim->SetEnabled(true);
        return;
    }
    if (prefs->HasKey(kShownGDPRPrivacyMode) && prefs->GetInt(kShownGDPRPrivacyMode) != 0) {
        jibunAnim->SetEnabled(true);
        return;
    }
    // The animation is not enabled on this path; FinishAnalyticsStep does that after the second
    // panel.
    GDPRAdmobGO->SetActive(true);
}

void SplashScreen::Start() {
    // A banner that is already loaded would lie over the splash; TurnOffSplashScreen brings it
    // back.
    if (theLM->bannerIsLoaded) theLM->HideBanner();
}

void SplashScreen::AnswerAdConsent(int privacyMode) {
    // The mode must be set before beginAdLoading, since the ad requests built there read it.
    theLM->GDPRPrivacyModeInt = privacyMode;
    prefs->SetInt(kGDPRPrivacyMode, privacyMode);
    prefs->SetInt(kGFPRFinished, 1);
    theLM->beginAdLoading();
    AnalyticsEUGO->SetActive(true);
    GDPRAdmobGO->SetActive(false);
}

void SplashScreen::YesAdmobButt() { AnswerAdConsent(0); }
void SplashScreen::NoAdmobButt() { AnswerAdConsent(1); }

void SplashScreen::FinishAnalyticsStep() {
    AnalyticsEUGO->SetActive(false);
    jibunAnim->SetEnabled(true);
    // Written only after the second panel, so a player who quits between the two is asked both
    // questions again at the next start.
    prefs->SetInt(kShownGDPRPrivacyMode, 1);
}

void SplashScreen::YesAnalytics() { FinishAnalyticsStep(); }

void SplashScreen::NoAnalytics() {
    // The callback captures the device pointer rather than this component, so it does not depend
    // on the splash still being there when the address arrives. The splash goes on without waiting
    // for it.
    Device* d = device;
    device->RequestAnalyticsOptOutUrl([d](std::string url) { d->OpenUrl(std::move(url)); }, [] {});
    FinishAnalyticsStep();
}

void SplashScreen::AdmobPrivacyPolicy() { device->OpenUrl(theLM->settings.adNetworkPrivacyUrl); }
void SplashScreen::AnalyticsPrivacyPolicy() { device->OpenUrl(theLM->settings.analyticsPrivacyUrl); }

void SplashScreen::logoFooshSound() {
    if (foooshSound != nullptr) foooshSound->Play();
}

void SplashScreen::PreBattlePrepareMusic() {
    // Here 0 means that music is on.
    if (thePlayah->musicOffSettingsYes == 0) thePlayah->PlayFightMusic();
}

void SplashScreen::TurnOffSplashScreen() {
    thePlayah->preBattleTextMeshProAnim->speed = kTitleSpeedAfterSplash;
    if (thePlayah->IsBossStage()) {
        thePlayah->preBattleTextMeshProParent->text = "BOSS";
        thePlayah->preBattleTextMeshPro->text = "BATTLE";
        thePlayah->noNeedToKeepSettingPreBattleTextStage = true;
    } else {
        thePlayah->preBattleTextMeshProParent->text = "STAGE";
        // With GetCurrentTempoInt at 7, the two texts read "STAGE" and "7"; a boss stage shows
        // words only.
        thePlayah->preBattleTextMeshPro->text = std::to_string(thePlayah->GetCurrentTempoInt);
    }
    thePlayah->preBattleTextMeshProGO->SetActive(true);
    thePlayah->summoningInProgressBattleTexts = false;
    if (theLM->bannerIsLoaded) theLM->ShowBanner();
    jibunMastahGO->SetActive(false);
}

}  // namespace pt
