/*
 * Builds the splash canvas and wires its controller. The controller goes on the root first,
 * because the later steps store the pieces they make in its fields: the status text, the sound,
 * the animator and the two consent panels. The level manager and the player are read from the
 * shared references, and the finished controller is written back there for others to use.
 */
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
#include "scene/UiBuildPanels.h"

namespace pt {

namespace {
// Above every other canvas: the splash covers the battle being set up beneath it.
constexpr int kSplashSortOrder = 100;
// Text colour of the status line under the logo.
constexpr Color kPanelText = Rgb(0xE8ECFF);
// An alpha of 0.3 lets about 70% of the battle's light through.
constexpr Color kVeil = Rgb(0x050716, 0.3f);
}  // namespace

// Needs refs.levelManager and refs.player filled beforehand: their pointers are copied here, so a
// value set later would not reach the splash.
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

    // Emblem and name share this parent, so moving or scaling the group carries both. The name's
    // offset counts from the group, not from the canvas.
    GameObject& logo = ui::MakeGroup(world, root, "Logo", RectTransform::At({0, 300}, {700, 700}));
    ui::MakeImage(world, logo, "Emblem", RectTransform::Fill(), "logo_emblem");
    ui::MakeTitle(world, logo, "Name", RectTransform::At({0, -330}, {960, 168}), "PLANET TOSS", 120.0f);
    splash.preparingBattleText =
        &ui::MakeText(world, root, "PreparingBattle", RectTransform::At({0, -640}, {900, 80}), "PREPARING BATTLE...", 44.0f,
                      kPanelText);

    // The source sits on its own child object, apart from the root's animator and controller.
    GameObject& whoosh = world.Create("foooshSound", &root);
    splash.foooshSound = &whoosh.Add<AudioSource>();
    splash.foooshSound->clip = "fooosh";
    splash.foooshSound->audio = context.audio;

    // Switched off in the same build that adds it, so it can't start by itself; jibunAnim is the
    // handle for starting it.
    Animator& anim = root.Add<Animator>();
    anim.AddClip(clips::Splash());
    anim.defaultState = "Splash";
    anim.SetEnabled(false);  // plays once the consent steps are done
    splash.jibunAnim = &anim;

    // Each button label is followed by the handler name that belongs to it, so keep the pairs
    // together when editing the texts.
    splash.GDPRAdmobGO = &ui::MakeConsentPanel(
            world, root,
            {"GDPRAdmobGO", "YOUR PRIVACY",
             "Planet Toss is free thanks to ads. May our ad partner use data from this device to show you ads that suit "
             "you? You can change this any time in the settings.",
             "YES, RELEVANT ADS", "YesAdmobButt", "NO, GENERIC ADS", "NoAdmobButt", "AdmobPrivacyPolicy"},
            &splash);
    splash.AnalyticsEUGO = &ui::MakeConsentPanel(
            world, root,
            {"AnalyticsEUGO", "HELP US IMPROVE",
             "May we collect anonymous statistics about how the game is played, to balance stages and fix problems?",
             "YES, I'M IN", "YesAnalytics", "NO, OPT ME OUT", "NoAnalytics", "AnalyticsPrivacyPolicy"},
            &splash);
}

}  // namespace pt
