#include "scene/SplashScene.h"

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "flow/SplashScreen.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/SceneClips.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
// Above every other canvas: the splash covers the battle being set up beneath it.
constexpr int kSplashSortOrder = 100;
constexpr Color kPanelText = Rgb(0xE8ECFF);
constexpr Color kVeil = Rgb(0x050716, 0.3f);
constexpr Color kTitleTop = Rgb(0xFFF3A0);
constexpr Color kTitleBottom = Rgb(0xFF9D2E);

Text& Title(World& world, GameObject& parent, const char* name, Vec2 pos, const char* text, float size) {
    Text& t = ui::MakeText(world, parent, name, RectTransform::At(pos, {960, size * 1.4f}), text, size);
    t.gradient = true;
    t.gradientTop = kTitleTop;
    t.gradientBottom = kTitleBottom;
    t.outline = 5.0f;
    return t;
}

Text& Body(World& world, GameObject& parent, Vec2 pos, const char* text) {
    Text& t = ui::MakeText(world, parent, "Body", RectTransform::At(pos, {820, 300}), text, 40.0f, kPanelText);
    t.bold = false;
    return t;
}

// A consent panel: a dimmed screen, a card, a title, a text, two answers and a privacy link.
GameObject& ConsentPanel(World& world, GameObject& canvas, SplashScreen& splash, const char* name, const char* title,
                         const char* body, const char* yes, const char* yesOp, const char* no, const char* noOp,
                         const char* policyOp) {
    GameObject& panel = ui::MakeGroup(world, canvas, name, RectTransform::Fill());
    Image& dim = ui::MakeImage(world, panel, "Dim", RectTransform::Fill(), "", Rgb(0x050716, 0.92f));
    dim.raycastTarget = true;  // nothing behind the panel can be pressed
    Image& card = ui::MakeImage(world, panel, "Card", RectTransform::At({0, 0}, {940, 1100}), "ui_panel");
    GameObject& c = card.gameObject();
    Title(world, c, "Title", {0, 400}, title, 84.0f);
    Body(world, c, {0, 130}, body);
    ui::MakeButton(world, c, "YesButton", RectTransform::At({0, -170}, {700, 150}), "ui_button_green", yes, 52.0f, &splash,
                   yesOp);
    ui::MakeButton(world, c, "NoButton", RectTransform::At({0, -350}, {700, 130}), "ui_button_blue", no, 46.0f, &splash, noOp);
    Button& policy = ui::MakeButton(world, c, "PrivacyPolicyButton", RectTransform::At({0, -480}, {600, 70}), "",
                                    "PRIVACY POLICY", 36.0f, &splash, policyOp);
    policy.gameObject().Get<Image>()->color = Rgb(0x000000, 0.0f);
    panel.SetActive(false);
    return panel;
}
}  // namespace

void BuildSplashScene(World& world, const SceneContext& context, SceneRefs& refs) {
    GameObject& root = ui::MakeCanvas(world, "SplashScreen", kSplashSortOrder);
    SplashScreen& splash = root.Add<SplashScreen>();
    refs.splash = &splash;
    splash.theLM = refs.levelManager;
    splash.thePlayah = refs.player;
    splash.prefs = context.prefs;
    splash.device = context.device;
    splash.jibunMastahGO = &root;

    // A veil over the battle being set up beneath: the planet and the totals show through.
    Image& backdrop = ui::MakeImage(world, root, "Backdrop", RectTransform::Fill(), "", kVeil);
    backdrop.raycastTarget = true;  // the splash swallows every press until it is gone

    GameObject& logo = ui::MakeGroup(world, root, "Logo", RectTransform::At({0, 300}, {700, 700}));
    ui::MakeImage(world, logo, "Emblem", RectTransform::Fill(), "logo_emblem");
    Title(world, logo, "Name", {0, -330}, "PLANET TOSS", 120.0f);
    splash.preparingBattleText =
        &ui::MakeText(world, root, "PreparingBattle", RectTransform::At({0, -640}, {900, 80}), "PREPARING BATTLE...", 44.0f,
                      kPanelText);

    GameObject& whoosh = world.Create("foooshSound", &root);
    splash.foooshSound = &whoosh.Add<AudioSource>();
    splash.foooshSound->clip = "fooosh";
    splash.foooshSound->audio = context.audio;

    Animator& anim = root.Add<Animator>();
    anim.AddClip(clips::Splash());
    anim.defaultState = "Splash";
    anim.SetEnabled(false);  // plays once the consent steps are done
    splash.jibunAnim = &anim;

    splash.GDPRAdmobGO = &ConsentPanel(
        world, root, splash, "GDPRAdmobGO", "YOUR PRIVACY",
        "Planet Toss is free thanks to ads. May our ad partner use data from this device to show you ads that suit you? "
        "You can change this any time in the settings.",
        "YES, RELEVANT ADS", "YesAdmobButt", "NO, GENERIC ADS", "NoAdmobButt", "AdmobPrivacyPolicy");
    splash.AnalyticsEUGO = &ConsentPanel(
        world, root, splash, "AnalyticsEUGO", "HELP US IMPROVE",
        "May we collect anonymous statistics about how the game is played, to balance stages and fix problems?",
        "YES, I'M IN", "YesAnalytics", "NO, OPT ME OUT", "NoAnalytics", "AnalyticsPrivacyPolicy");
}

}  // namespace pt
