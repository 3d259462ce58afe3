/*
 * Lays out the battle's controls and readouts and stores pointers to them in PlayahController,
 * which gets the presses and updates what is shown. The ammo counter, mode button, progress bar
 * and tutorial hand share the canvas LevelManager already holds, so they come and go with it. The
 * touch area and the reward countdown need other places in the sorting and make canvases of their
 * own. Button presses reach the player by method name, so those strings must match what it answers
 * to.
 */
#include "scene/BattleHud.h"

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
// Under every other canvas: any press nothing else takes is the battle's.
constexpr int kTouchAreaOrder = -10;
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
// Just over the top bar, so the countdown shows over the battle and the menus alike.
constexpr int kZeploCountDownOrder = 21;
constexpr Color kAmmoTop = Rgb(0xFFFFFF);
constexpr Color kAmmoBottom = Rgb(0xFFD54A);

void BuildTouchArea(World& world, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    GameObject& canvas = ui::MakeCanvas(world, "BattleTouchCanvas", kTouchAreaOrder);
    // The image is fully clear and there only to be pressed: it fills the canvas, and
    // raycastTarget lets it take touches although nothing is seen.
    Image& area = ui::MakeImage(world, canvas, "TouchArea", RectTransform::Fill(), "", Rgb(0x000000, 0.0f));
    area.raycastTarget = true;
    Button& button = area.gameObject().Add<Button>();
    // Press and release are sent separately, so the player can tell a held finger from a tap.
    button.onPressed.push_back({&player, "InputControlDown", {}});
    button.onReleased.push_back({&player, "InputControlUp", {}});
    player.touchAreaGO = &area.gameObject();
    refs.touchArea = &area.gameObject();
}

void BuildAmmoCounter(World& world, GameObject& overlay, PlayahController& player) {
    Image& pill = ui::MakeImage(world, overlay, "AmmoCounter", RectTransform::Anchored(kBottomLeft, {210, 130}, {300, 110}), "ui_pill");
    ui::MakeImage(world, pill.gameObject(), "AmmoIcon", RectTransform::Anchored({0, 0.5f}, {45, 0}, {100, 100}), "ui_ammo");
    // Anchored and pivoted at its right edge, the number grows to the left as digits are added. It
    // ends 28 units inside the pill, so its box runs from 82 to 272 of the pill's 300 units.
    Text& count = ui::MakeText(world, pill.gameObject(), "ammoAmountText",
                               RectTransform::Anchored({1, 0.5f}, {-28, 0}, {190, 90}, {1, 0.5f}), "0", 60.0f);
    count.align = Text::Align::Right;
    count.gradient = true;
    count.gradientTop = kAmmoTop;
    count.gradientBottom = kAmmoBottom;
    count.outline = 3.0f;
    player.ammoAmountText = &count;
}

void BuildModeButton(World& world, GameObject& overlay, PlayahController& player) {
    Button& mode = ui::MakeButton(world, overlay, "AttackModeButton", RectTransform::Anchored(kBottomRight, {-140, 140}, {170, 170}),
                                  "ui_mode_hold", "", 0.0f, &player, "changeATKMode");
    // The button's picture tells the current mode and is swapped between the two sprites below, so
    // it has no separate picture for being pressed.
    mode.pressedSprite.clear();
    player.attackModeIMG = mode.gameObject().Get<Image>();
    player.holdModeSprite = "ui_mode_hold";
    player.autoModeSprite = "ui_mode_auto";
}

// The bar below the top bar fills with every hit; its orb lights up on the kill.
void BuildProgressBar(World& world, GameObject& overlay, PlayahController& player) {
    GameObject& bar = ui::MakeGroup(world, overlay, "ProgressBar", RectTransform::Anchored(ui::kTop, {0, -340}, {640, 46}));
    ui::MakeImage(world, bar, "Track", RectTransform::Fill(), "ui_progress_bar");
    Image& fill = ui::MakeImage(world, bar, "greenLvlBarIMG", RectTransform::At({0, 0}, {620, 30}), "ui_progress_fill");
    // The fill is cut off horizontally by fillAmount, from 0 for empty to 1 for full: at 0.5, 310
    // of its 620 units show. The image itself keeps its size, 10 units short of the track at each
    // end.
    fill.fill = Image::Fill::Horizontal;
    fill.fillAmount = 0.0f;
    player.greenLvlBarIMG = &fill;
    Image& orb = ui::MakeImage(world, bar, "NextLVLGreenOrb", RectTransform::Anchored({1, 0.5f}, {20, 0}, {90, 90}), "ui_orb");
    Animator& anim = orb.gameObject().Add<Animator>();
    anim.AddClip(ClipBuilder("NextLVLGreenOrbFill", 0.6f)
                         .Scale("", {{0.0f, {1, 1, 1}}, {0.25f, {1.5f, 1.5f, 1}}, {0.6f, {1.15f, 1.15f, 1}}}, Ease::Smooth)
                         .Tint("", {{0.0f, kWhite}, {0.6f, Rgb(0x7CFF9B)}})
                         .Build());
    // Disabled so that the orb stays plain until the player enables it. The clip ends at 1.15
    // times the size and tinted green, not at its first keys, so the orb does not return to its
    // starting look by itself.
    anim.SetEnabled(false);
    player.NextLVLGreenOrbFillAnim = &anim;
}

void BuildTutorialHand(World& world, GameObject& overlay, PlayahController& player) {
    Image& hand = ui::MakeImage(world, overlay, "TutorialHand", RectTransform::At({60, -420}, {160, 160}), "ui_hand");
    Animator& tap = hand.gameObject().Add<Animator>();
    // The loop's first and last keys are equal, so the tapping repeats without a jump.
    tap.AddClip(ClipBuilder("Tap", 1.0f, true).Scale("", {{0.0f, {1, 1, 1}}, {0.5f, {0.85f, 0.85f, 1}}, {1.0f, {1, 1, 1}}}, Ease::Smooth).Build());
    tap.defaultState = "Tap";
    hand.gameObject().SetActive(false);
    player.tutorialHandGO = &hand.gameObject();
}
// The Zeplo car's reward and the time it has left, top left under the top bar.
void BuildZeploCountDown(World& world, PlayahController& player) {
    GameObject& canvas = ui::MakeCanvas(world, "ZeploCanvas", kZeploCountDownOrder);
    // This canvas sorts above the battle and its controls, so presses on the countdown have to
    // pass through to them.
    canvas.Get<Canvas>()->ignoreTouches = true;
    Image& pill = ui::MakeImage(world, canvas, "ZeploCanvasBase", RectTransform::Anchored(kTopLeft, {175, -430}, {270, 96}), "ui_pill");
    Image& picture = ui::MakeImage(world, pill.gameObject(), "ZeploCanvasPicture", RectTransform::Anchored({0, 0.5f}, {50, 0}, {90, 90}),
                                   "zeplo_double_coin");
    Text& time = ui::MakeText(world, pill.gameObject(), "zeploCanvasText",
                              RectTransform::Anchored({1, 0.5f}, {-24, 0}, {160, 80}, {1, 0.5f}), "2:00", 54.0f);
    time.align = Text::Align::Right;
    time.outline = 3.0f;
    pill.gameObject().SetActive(false);
    // The text is hidden on its own besides its parent pill, so showing the time takes activating
    // both; with the pill alone active, only the picture shows.
    time.gameObject().SetActive(false);
    player.ZeploCanvasBaseGO = &pill.gameObject();
    // Despite the name, this is the reward picture and not the pill behind it, so the two sprites
    // below are swapped without touching the background.
    player.ZeploCanvasBaseIMG = &picture;
    player.ZeploCanvasDoubleCoinSprite = "zeplo_double_coin";
    player.ZeploCanvasNoAdSprite = "zeplo_no_ads";
    player.ZeploCanvasTextGO = &time.gameObject();
    player.zeploCanvasText = &time;
}
}  // namespace

// refs.player, refs.levelManager and its AmmoCanvasGO must all be set before the call, as none is
// checked for null.
void BuildBattleHud(World& world, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    GameObject& overlay = *refs.levelManager->AmmoCanvasGO;
    BuildTouchArea(world, refs);
    BuildAmmoCounter(world, overlay, player);
    BuildModeButton(world, overlay, player);
    BuildProgressBar(world, overlay, player);
    BuildTutorialHand(world, overlay, player);
    BuildZeploCountDown(world, player);
}

}  // namespace pt
