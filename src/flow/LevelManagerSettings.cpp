// The flow manager's settings menu (sound, music, vibration), its two consent panels and
// privacy pages, and the rate prompt. Every setting reaches the preferences at once.
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/ui/Text.h"
#include "state/BossStage.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// Settings flags: 1 is off.
constexpr int32_t kOn = 0;
constexpr int32_t kOff = 1;
// Ad consent: personalised or not.
constexpr int32_t kPersonalisedAds = 0;
constexpr int32_t kNonPersonalisedAds = 1;

void SetLabel(Text* label, const char* text) {
    if (label != nullptr) label->text = text;
}
}  // namespace

void LevelManager::OpenMainSettingsMenu() {
    if (prefs->HasKey(kSoundOffSettingsYes)) soundOffSettingsYes = prefs->GetInt(kSoundOffSettingsYes);
    SetLabel(soundSettingText, soundOffSettingsYes == kOff ? "SOUND : OFF" : "SOUND : ON");
    if (prefs->HasKey(kMusicOffSettingsYes)) thePlayah->musicOffSettingsYes = prefs->GetInt(kMusicOffSettingsYes);
    SetLabel(musicSettingText, thePlayah->musicOffSettingsYes == kOff ? "MUSIC : OFF" : "MUSIC : ON");
    // The vibration label was set at start-up and follows every toggle.
    Show(SettingsMenuGO, true);
}

void LevelManager::CloseMainSettingsMenu() { Show(SettingsMenuGO, false); }

void LevelManager::ChangeSoundSettings() {
    if (prefs->HasKey(kSoundOffSettingsYes) && prefs->GetInt(kSoundOffSettingsYes) == kOff) {
        EnableSharedSounds(true);
        soundOffSettingsYes = kOn;
        prefs->SetInt(kSoundOffSettingsYes, kOn);
        // The click is the first sound heard again; switching off stays silent.
        PlaySound(normalButtClickSound);
        SetLabel(soundSettingText, "SOUND : ON");
    } else {
        EnableSharedSounds(false);
        soundOffSettingsYes = kOff;
        prefs->SetInt(kSoundOffSettingsYes, kOff);
        SetLabel(soundSettingText, "SOUND : OFF");
    }
}

void LevelManager::ChangeMusicSettings() {
    PlaySound(normalButtClickSound);
    PlayahController& player = *thePlayah;
    if (prefs->HasKey(kMusicOffSettingsYes) && prefs->GetInt(kMusicOffSettingsYes) != kOn) {
        player.musicOffSettingsYes = kOn;
        prefs->SetInt(kMusicOffSettingsYes, kOn);
        SetLabel(musicSettingText, "MUSIC : ON");
        // The settings are only reachable in battle: the battle's music comes back.
        const bool boss = IsBossStageNumber(currentLvlInt);
        Show(player.BossFightBGMGO, boss);
        Show(player.NormalFightBGMGO, !boss);
        Show(player.MenuBGMGO, false);
    } else {
        player.musicOffSettingsYes = kOff;
        prefs->SetInt(kMusicOffSettingsYes, kOff);
        for (GameObject* music : {player.NormalFightBGMGO, player.BossFightBGMGO, player.MenuBGMGO}) Show(music, false);
        SetLabel(musicSettingText, "MUSIC : OFF");
    }
}

void LevelManager::ChangeVibrationSettings() {
    PlaySound(normalButtClickSound);
    vibrationReverseYes = prefs->GetInt(kVibrationOn, kOn);
    // The enemy keeps its own copy of the flag, taken at each stage's set-up.
    const int32_t next = vibrationReverseYes == kOn ? kOff : kOn;
    lvl1EnemyManager->jibunReverseVibrationYes = next;
    vibrationReverseYes = next;
    prefs->SetInt(kVibrationOn, next);
    ShowVibrationSetting();
}

void LevelManager::ShowVibrationSetting() {
    SetLabel(vibrationSettingText, vibrationReverseYes == kOff ? "VIBRATION : OFF" : "VIBRATION : ON");
}

void LevelManager::OpenAdmobPrivacySettingsMenu() { Show(AdmobPrivacySettingsBase, true); }

void LevelManager::AdmobPrivacyPolicy() { device->OpenUrl(settings.adNetworkPrivacyUrl); }

void LevelManager::AnswerAdConsentInSettings(int32_t privacyMode) {
    GDPRPrivacyModeInt = privacyMode;
    prefs->SetInt(kGDPRPrivacyMode, privacyMode);
    prefs->SetInt(kGFPRFinished, 1);
    // Every ad is made again with requests that carry the new choice.
    beginAdLoading();
    Show(AdmobPrivacySettingsBase, false);
}

void LevelManager::ChangeToYesAdmob() { AnswerAdConsentInSettings(kPersonalisedAds); }
void LevelManager::ChangeToNoAdmob() { AnswerAdConsentInSettings(kNonPersonalisedAds); }

void LevelManager::OpenAnalyticsSettingsMenu() { Show(AnalyticsSettingsBase, true); }

void LevelManager::AnalyticsPrivacyPolicy() { device->OpenUrl(settings.analyticsPrivacyUrl); }

void LevelManager::ChangeToYesAnalytics() { Show(AnalyticsSettingsBase, false); }

void LevelManager::ChangeToNoAnalytics() {
    Device* d = device;
    device->RequestAnalyticsOptOutUrl([d](std::string url) { d->OpenUrl(std::move(url)); }, [] {});
    Show(AnalyticsSettingsBase, false);
}

void LevelManager::OpenJibunPrivacyPolicy() { device->OpenUrl(settings.gamePrivacyUrl); }

void LevelManager::RateUsYes() {
    device->OpenUrl(settings.storePageUrl);
    Show(RateUsGO, false);
}

void LevelManager::RateUsNo() { Show(RateUsGO, false); }

}  // namespace pt
