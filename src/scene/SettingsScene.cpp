/*
 * Builds the settings and rating interface and stores what the flow later shows, hides or relabels
 * in LevelManager's fields. Each button carries the LevelManager and the name of an operation, so
 * a press reaches the flow through a string that must match a handler there. The menu, the consent
 * panels and the rate prompt get canvases of their own, whose order numbers decide what covers
 * what. The LevelManager and its SettingsCanvasGO must exist before any of this runs.
 */
#include "scene/SettingsScene.h"

#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"
#include "scene/UiBuildPanels.h"

namespace pt {

namespace {
// Over the menus and the post-battle screen (the menu can stay open as a battle ends);
// the consent panels over the menu they are opened from. The rate prompt comes over
// the weapon shop.
constexpr int kRateUsOrder = 65;
constexpr int kSettingsMenuOrder = 70;
// Has to stay greater than kSettingsMenuOrder, or the menu would cover the panel it has just
// opened.
constexpr int kPrivacySettingsOrder = 72;

// Anchors are fractions of the parent, so this is its top right corner; the negative offsets used
// with it lead left and down, into the parent.
constexpr Vec2 kTopRight{1.0f, 1.0f};
// Under the gem counter, across from the Zeplo countdown.
constexpr Vec2 kSettingsButtonAt{-95.0f, -450.0f};
constexpr Vec2 kSettingsButtonSize{130.0f, 130.0f};

constexpr float kMenuDim = 0.75f;
constexpr Vec2 kMenuCard{900.0f, 1240.0f};
constexpr Vec2 kRowSize{700.0f, 130.0f};
constexpr float kRowText = 50.0f;
constexpr Color kStarGold = Rgb(0xFFD54A);

// The button hangs on the existing settings canvas, while the menu it opens has a separate one, so
// the two can be shown independently.
void BuildSettingsButton(World& world, LevelManager& lm) {
    Button& open = ui::MakeButton(world, *lm.SettingsCanvasGO, "SettingsButton",
                                  RectTransform::Anchored(kTopRight, kSettingsButtonAt, kSettingsButtonSize), "ui_settings", "", 0.0f,
                                  &lm, "OpenMainSettingsMenu");
    // Drops any pressed face MakeButton has set, as the close button of the menu does too.
    open.pressedSprite.clear();
}

// A wide button whose label the flow rewrites.
Text& ToggleRow(World& world, GameObject& card, const char* name, float y, const char* textName, const char* text,
                LevelManager& lm, const char* operation) {
    // The button gets an empty caption, because its label is made separately below with a name of
    // its own and returned for the caller to keep.
    Button& row = ui::MakeButton(world, card, name, RectTransform::At({0, y}, kRowSize), "ui_button_blue", "", 0.0f, &lm, operation);
    Text& label = ui::MakeText(world, row.gameObject(), textName, RectTransform::Fill(), text, kRowText);
    label.outline = 3.0f;
    return label;
}

// Rows are 130 high and placed 150 apart, which leaves a gap of 20: sound at 300, music at 150,
// vibration at 0. A new row has to keep that step and move the privacy block, whose heading starts
// around -150.
void BuildSettingsMenu(World& world, LevelManager& lm) {
    GameObject& canvas = ui::MakeCanvas(world, "SettingsMenuCanvas", kSettingsMenuOrder);
    const ui::ModalPanel menu = ui::MakeModalPanel(world, canvas, "SettingsMenu", kMenuCard, kMenuDim);
    GameObject& c = *menu.card;
    ui::MakeTitle(world, c, "Title", RectTransform::At({0, 480}, {800, 140}), "SETTINGS", 100.0f);
    ui::MakeButton(world, c, "CloseButton", RectTransform::Anchored(kTopRight, {-20, -20}, {130, 130}), "ui_close", "", 0.0f, &lm,
                   "CloseMainSettingsMenu")
            .pressedSprite.clear();

    // The three labels are kept in LevelManager so it can rewrite them; ON is only the text they
    // are built with, not a reading of the saved settings.
    lm.soundSettingText = &ToggleRow(world, c, "SoundButton", 300, "soundSettingText", "SOUND : ON", lm, "ChangeSoundSettings");
    lm.musicSettingText = &ToggleRow(world, c, "MusicButton", 150, "musicSettingText", "MUSIC : ON", lm, "ChangeMusicSettings");
    lm.vibrationSettingText =
            &ToggleRow(world, c, "VibrationButton", 0, "vibrationSettingText", "VIBRATION : ON", lm, "ChangeVibrationSettings");

    ui::MakeText(world, c, "PrivacyHeading", RectTransform::At({0, -150}, {800, 70}), "PRIVACY", 44.0f, Rgb(0xC9D3FF));
    ui::MakeButton(world, c, "AdConsentButton", RectTransform::At({0, -260}, kRowSize), "ui_button_grey", "AD CONSENT", kRowText,
                   &lm, "OpenAdmobPrivacySettingsMenu");
    ui::MakeButton(world, c, "AnalyticsButton", RectTransform::At({0, -410}, kRowSize), "ui_button_grey", "ANALYTICS", kRowText,
                   &lm, "OpenAnalyticsSettingsMenu");
    ui::MakeTextButton(world, c, "PrivacyPolicyButton", RectTransform::At({0, -540}, {600, 70}), "PRIVACY POLICY", 36.0f, &lm,
                       "OpenJibunPrivacyPolicy");

    // The menu starts hidden. LevelManager keeps the root rather than the card, so a single
    // SetActive covers the whole panel.
    menu.root->SetActive(false);
    lm.SettingsMenuGO = menu.root;
}

// The brace lists are filled by position: object name, heading, question, then caption and handler
// for yes, the same pair for no, and last the policy handler. Swapping two strings still compiles
// but would attach an answer to the wrong operation.
void BuildPrivacySettings(World& world, LevelManager& lm) {
    GameObject& canvas = ui::MakeCanvas(world, "PrivacySettingsCanvas", kPrivacySettingsOrder);
    lm.AdmobPrivacySettingsBase = &ui::MakeConsentPanel(
            world, canvas,
            {"AdmobPrivacySettingsBase", "AD CONSENT",
             "May our ad partner use data from this device to show you ads that suit you? If not, you still see ads, "
             "only less relevant ones.",
             "YES, RELEVANT ADS", "ChangeToYesAdmob", "NO, GENERIC ADS", "ChangeToNoAdmob", "AdmobPrivacyPolicy"},
            &lm);
    lm.AnalyticsSettingsBase = &ui::MakeConsentPanel(
            world, canvas,
            {"AnalyticsSettingsBase", "ANALYTICS",
             "May we collect anonymous statistics about how the game is played, to balance stages and fix problems?",
             "YES, I'M IN", "ChangeToYesAnalytics", "NO, OPT ME OUT", "ChangeToNoAnalytics", "AnalyticsPrivacyPolicy"},
            &lm);
}

// Follows the same pattern as the settings menu: a modal panel filled through its card, then
// hidden, with its root handed to LevelManager.
void BuildRateUs(World& world, LevelManager& lm) {
    GameObject& canvas = ui::MakeCanvas(world, "RateUsCanvas", kRateUsOrder);
    const ui::ModalPanel prompt = ui::MakeModalPanel(world, canvas, "RateUs", {900, 980}, kMenuDim);
    GameObject& c = *prompt.card;
    ui::MakeTitle(world, c, "Title", RectTransform::At({0, 350}, {860, 130}), "ENJOYING IT?", 84.0f);
    constexpr int kStars = 5;
    constexpr float kStarStep = 140.0f;
    for (int i = 0; i < kStars; ++i) {
        // Centres the row of stars on the card: with five stars the middle index is 2, so x runs
        // -280, -140, 0, 140, 280.
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarStep;
        ui::MakeImage(world, c, "Star", RectTransform::At({x, 190}, {130, 130}), "fx_star", kStarGold);
    }
    ui::MakeBodyText(world, c, RectTransform::At({0, 10}, {780, 180}),
                     "A few stars in the store help other players find Planet Toss.");
    ui::MakeButton(world, c, "YesButton", RectTransform::At({0, -200}, {700, 150}), "ui_button_green", "RATE US", 56.0f, &lm,
                   "RateUsYes");
    ui::MakeButton(world, c, "NoButton", RectTransform::At({0, -370}, {700, 130}), "ui_button_blue", "NOT NOW", 46.0f, &lm,
                   "RateUsNo");
    prompt.root->SetActive(false);
    lm.RateUsGO = prompt.root;
}
}  // namespace

// Each helper writes different fields of the LevelManager and none reads what another built, so
// their order here is free.
void BuildSettingsScene(World& world, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    BuildSettingsButton(world, lm);
    BuildSettingsMenu(world, lm);
    BuildPrivacySettings(world, lm);
    BuildRateUs(world, lm);
}

}  // namespace pt
