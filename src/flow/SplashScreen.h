#pragma once
// The splash screen and, in the consent regions, the ad and analytics consent panels
// that come before it. Its animation ends by handing over to the stage title.
#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace pt {

class AudioSource;
class Animator;
class Text;
class LevelManager;
class PlayahController;
class PrefsStore;
class Device;

class SplashScreen : public Component {
public:
    std::string_view TypeName() const override { return "SplashScreen"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Awake() override;
    void Start() override;

    // Consent buttons.
    void YesAdmobButt();
    void NoAdmobButt();
    void YesAnalytics();
    void NoAnalytics();
    void AdmobPrivacyPolicy();
    void AnalyticsPrivacyPolicy();
    // Called by the splash animation.
    void logoFooshSound();
    void PreBattlePrepareMusic();
    void TurnOffSplashScreen();

    // The regions where ads and analytics ask for consent first (exact codes).
    static constexpr std::array<std::string_view, 32> kConsentRegions = {
        "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "MT", "SK",
        "DE", "IT", "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI"};
    static bool IsConsentRegion(std::string_view region);

    // --- scene references ---
    AudioSource* foooshSound = nullptr;
    PlayahController* thePlayah = nullptr;
    LevelManager* theLM = nullptr;
    GameObject* jibunMastahGO = nullptr;
    Animator* jibunAnim = nullptr;
    Text* preparingBattleText = nullptr;
    GameObject* GDPRAdmobGO = nullptr;
    GameObject* AnalyticsEUGO = nullptr;
    PrefsStore* prefs = nullptr;
    Device* device = nullptr;

    std::string regionString;

private:
    void FinishAnalyticsStep();
    void AnswerAdConsent(int privacyMode);
};

}  // namespace pt
