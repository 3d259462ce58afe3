/*
 * Builds the canvases shown around a battle and stores pointers to them in the LevelManager, which
 * is also the target of the buttons made here. The order constants, not the building order, set
 * which canvas lies in front. Apart from the two battle overlays, the canvases made here start
 * switched off until the flow shows them. Some are empty shells that later steps of BuildScene
 * fill through the stored pointers. The post-battle card is also wired into the PlayahController,
 * from which LinkAreas passes its parts on.
 */
#include "scene/MenuScene.h"

#include "battle/enemy/PostBattleCollectLayout.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/BottomMenuScene.h"
#include "scene/SceneClips.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"
#include "scene/WeaponShopScene.h"

namespace pt {

namespace {
// Back to front: battle overlays, tap-to-play, shop panels, menus, post-battle.
constexpr int kBattleOverlayOrder = 10;
// The tap area fills the screen, so it has to lie behind the shop panels and menus; in front, it
// would cover their buttons.
constexpr int kTapToPlayOrder = 30;
constexpr int kShopPanelOrder = 40;
constexpr int kMenuOrder = 45;
constexpr int kPostBattleOrder = 60;


Text& GradientTitle(World& world, GameObject& parent, const char* name, const RectTransform& rect, const char* text,
                    float size) {
    Text& t = ui::MakeText(world, parent, name, rect, text, size);
    t.gradient = true;
    t.gradientTop = ui::kTitleTop;
    t.gradientBottom = ui::kTitleBottom;
    t.outline = 5.0f;
    return t;
}

// A canvas that the flow switches both as an object and as a canvas.
struct Layer {
    GameObject* object;
    Canvas* canvas;
};
Layer MakeLayer(World& world, const char* name, int order) {
    GameObject& o = ui::MakeCanvas(world, name, order);
    return {&o, o.Get<Canvas>()};
}

// A coin amount with its coin in front, centred in `parent` at `at`.
Text& CoinAmount(World& world, GameObject& parent, const char* name, Vec2 at, float size) {
    // Everything scales with the font size. At 50 the row is 350 by 70, the coin is 55 wide around
    // x -120 (right edge -92.5) and the number's box is 250 wide around x 30 (left edge -95), so
    // the two just meet.
    GameObject& row = ui::MakeGroup(world, parent, name, RectTransform::At(at, {size * 7.0f, size * 1.4f}));
    ui::MakeImage(world, row, "Coin", RectTransform::At({-size * 2.4f, 0}, {size * 1.1f, size * 1.1f}), "ui_coin");
    Text& amount = ui::MakeText(world, row, "Amount", RectTransform::At({size * 0.6f, 0}, {size * 5.0f, size * 1.4f}), "0", size);
    amount.outline = 3.0f;
    // This is the number, not the row: a caller that needs coin and number together takes the
    // parent of its object.
    return amount;
}

// The post-battle card: the title, the two parts of the normal panel ("COINS EARNED"
// and the coin between its rays), and the collect buttons: a single one, or a plain
// one beside the x2 button that doubles the coins for a rewarded video.
void BuildPostBattle(World& world, LevelManager& lm, PlayahController& player) {
    const Layer layer = MakeLayer(world, "PostBattleCanvas", kPostBattleOrder);
    lm.PostBattleCanvasGO = layer.object;
    lm.PostBattleCanvas = layer.canvas;
    Image& dim = ui::MakeImage(world, *layer.object, "Dim", RectTransform::Fill(), "", Rgb(0x050716, 0.75f));
    // Takes the touches that miss the buttons, so that they don't reach the canvases behind.
    dim.raycastTarget = true;
    Image& card = ui::MakeImage(world, *layer.object, "Card", RectTransform::At({0, -40}, {900, 980}), "ui_panel");
    GameObject& c = card.gameObject();
    // Sized so the longer of its two words, "CONGRATULATIONS!", fits across the card.
    player.postBattleTitleText = &GradientTitle(world, c, "Title", RectTransform::At({0, 330}, {880, 160}), "TRY AGAIN!", 72.0f);
    // A reference, so the assignments below fill the player's own layout, which LinkAreas later
    // hands to the stage-complete component.
    PostBattleCollectLayout& collect = player.postBattleCollect;

    GameObject& earned = ui::MakeGroup(world, c, "PostBattleChild1", RectTransform::At({0, 170}, {800, 80}));
    ui::MakeText(world, earned, "Earned", RectTransform::Fill(), "COINS EARNED", 44.0f, ui::kSoftText);
    GameObject& coin = ui::MakeGroup(world, c, "PostBattleChild2", RectTransform::At({0, 10}, {800, 220}));
    Image& rays = ui::MakeImage(world, coin, "Rays", RectTransform::At({0, 0}, {240, 240}), "fx_star", Rgb(0xFFF3A0, 0.35f));
    Animator& spin = rays.gameObject().Add<Animator>();
    spin.AddClip(clips::Spin("Spin", 6.0f));
    spin.defaultState = "Spin";
    ui::MakeImage(world, coin, "Coin", RectTransform::At({0, 0}, {170, 170}), "ui_coin");
    collect.PostBattleChildCanvasGO1 = &earned;
    collect.PostBattleChildCanvasGO2 = &coin;

    // The solo button spans x -310 to 310 and would overlap both buttons of the pair below, so
    // solo and pair must not show together. The handler is named by a string the compiler can't
    // check, triple t included.
    Button& solo = ui::MakeButton(world, c, "CollectButton", RectTransform::At({0, -280}, {620, 200}), "ui_button_green", "", 0.0f,
                                  &lm, "PostBatttleCollectNormalCoin");
    GameObject& soloFace = solo.gameObject();
    Text& soloCaption = ui::MakeText(world, soloFace, "CollectText", RectTransform::At({0, 42}, {600, 80}), "COLLECT", 62.0f);
    soloCaption.outline = 3.0f;
    Text& soloCoins = CoinAmount(world, soloFace, "CoinText", {0, -40}, 50.0f);
    player.postBattleCoinText = &soloCoins;
    player.postBattleCollectGO = &soloFace;
    collect.PBSoloNormalButtGO = &soloFace;
    collect.PBSoloNormalButtCollectTextGO = &soloCaption.gameObject();
    // The parent is the coin row, so switching it hides the coin picture along with the number.
    collect.PBSoloNormalButtCoinTextGO = soloCoins.gameObject().parent();
    collect.SoloNormalText = &soloCoins;

    Button& plain = ui::MakeButton(world, c, "GroupNormalButton", RectTransform::At({-215, -280}, {380, 170}), "ui_button_green",
                                   "", 0.0f, &lm, "PostBatttleCollectNormalCoin");
    Text& plainCoins = CoinAmount(world, plain.gameObject(), "CoinText", {0, 0}, 48.0f);
    collect.PBGroupNormalButtGO = &plain.gameObject();
    collect.PBGroupNormalButtCoinTextGO = plainCoins.gameObject().parent();
    collect.GroupNormalText = &plainCoins;

    // The plain button runs from x -405 to -25 and this one from -5 to 415, which leaves a gap of
    // 20 and keeps the pair inside the 900-wide card.
    Button& doubled = ui::MakeButton(world, c, "X2Button", RectTransform::At({205, -280}, {420, 210}), "ui_button_orange", "", 0.0f,
                                     &lm, "UserChoseToWatchRewardAd", 1);
    GameObject& doubledFace = doubled.gameObject();
    Text& doubledCaption = ui::MakeText(world, doubledFace, "X2CollectText", RectTransform::At({0, 46}, {400, 80}), "x2 COLLECT", 56.0f);
    doubledCaption.outline = 3.0f;
    Text& doubledCoins = CoinAmount(world, doubledFace, "CoinText", {0, -40}, 46.0f);
    collect.PBX2ButtGO = &doubledFace;
    collect.PBX2CollectTextGO = &doubledCaption.gameObject();
    collect.PBX2ButtCoinTextGO = doubledCoins.gameObject().parent();
    collect.x2Text = &doubledCoins;
    // The card starts out with the solo button; the pair stays hidden until the layout is switched
    // over.
    for (GameObject* o : {collect.PBGroupNormalButtGO, collect.PBX2ButtGO}) o->SetActive(false);
    layer.object->SetActive(false);
}

void BuildTopMenu(World& world, LevelManager& lm) {
    const Layer layer = MakeLayer(world, "TopMenuCanvas", kMenuOrder);
    lm.TopMenuCanvasGO = layer.object;
    lm.TopMenuCanvas = layer.canvas;
    // The strip holds the four tabs (TopMenuScene).
    GameObject& strip = ui::MakeGroup(world, *layer.object, "Strip", RectTransform::Anchored({0.5f, 1}, {0, -360}, {1080, 170}));
    ui::MakeImage(world, strip, "Plate", RectTransform::Fill(), "ui_pill");
    Animator& anim = layer.object->Add<Animator>();
    // The slide has to end at the strip's own resting place, {0, -360}, or the strip would come to
    // rest somewhere else than it was laid out. It starts 580 units higher, beyond the top edge.
    anim.AddClip(clips::SlideIn("TopCanvasManager", "Strip", {0, 220}, {0, -360}, 0.35f));
    lm.TopMenuCanvasAnim = &anim;
    layer.object->SetActive(false);
}

// The five shop panels; the weapon shop's is the one a battle's end opens.
void BuildShopPanels(World& world, const SceneContext& context, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    Layer weapons = MakeLayer(world, "WeapSRCanvas", kShopPanelOrder);
    lm.WeapSRCanvasGO = weapons.object;
    lm.WeapSRCanvas = weapons.canvas;
    // Of the five panels, this one is filled here. BuildResetPanel later dereferences
    // ResetGemCanvasGO, so it can't run before this function.
    BuildWeaponShop(world, context, refs, *weapons.object);

    const Layer skills = MakeLayer(world, "WeapSkillSRCanvas", kShopPanelOrder);
    lm.WeapSkillSRCanvasGO = skills.object;
    lm.WeapSkillSRCanvas = skills.canvas;
    const Layer defence = MakeLayer(world, "PlanetDefSRCanvas", kShopPanelOrder);
    lm.PlanetDefSRCanvasGO = defence.object;
    lm.PlanetDefSRCanvas = defence.canvas;
    const Layer bonus = MakeLayer(world, "BonusSkillSRCanvas", kShopPanelOrder);
    lm.BonusSkillSRCanvasGO = bonus.object;
    lm.BonusSkillSRCanvas = bonus.canvas;
    const Layer reset = MakeLayer(world, "ResetGemCanvas", kShopPanelOrder);
    lm.ResetGemCanvasGO = reset.object;
    lm.ResetGemCanvas = reset.canvas;
    // Both switches go off, so showing a panel takes both. The five share one order, and nothing
    // here settles which would be in front if two were up at once.
    for (const Layer& l : {weapons, skills, defence, bonus, reset}) {
        l.canvas->SetEnabled(false);
        l.object->SetActive(false);
    }
}

void BuildTapToPlay(World& world, LevelManager& lm) {
    const Layer layer = MakeLayer(world, "TapHereToPlayCanvas", kTapToPlayOrder);
    lm.TapHereToPlayCanvasGO = layer.object;
    lm.TapHereToPlayCanvas = layer.canvas;
    // The whole screen above the shop panel is the play area.
    Button& area = ui::MakeButton(world, *layer.object, "TapArea", RectTransform::Fill(), "", "", 0.0f, &lm, "BackToPlayMode");
    // The button has to stay active to take touches, so zero alpha hides it instead. The line
    // relies on MakeButton putting an Image on the button's own object.
    area.gameObject().Get<Image>()->color = Rgb(0x000000, 0.0f);
    Text& prompt = GradientTitle(world, *layer.object, "Prompt", RectTransform::At({0, 150}, {900, 120}), "TAP HERE TO PLAY", 76.0f);
    Animator& pulse = prompt.gameObject().Add<Animator>();
    pulse.AddClip(clips::Pulse("Pulse", 1.2f, 1.08f));
    pulse.defaultState = "Pulse";
    ui::MakeImage(world, *layer.object, "Hand", RectTransform::At({170, 20}, {140, 140}), "ui_hand");
    layer.object->SetActive(false);
}

// Both canvases start empty and, unlike the other layers here, stay active. Their objects are kept
// without a Canvas pointer beside them.
void BuildBattleOverlays(World& world, LevelManager& lm) {
    lm.AmmoCanvasGO = &ui::MakeCanvas(world, "AmmoCanvas", kBattleOverlayOrder);
    lm.SettingsCanvasGO = &ui::MakeCanvas(world, "SettingsCanvas", kBattleOverlayOrder);
}
}  // namespace

// Needs refs.levelManager and refs.player set, since both are dereferenced without a check;
// BuildScene creates them first. LinkAreas reads canvases and texts stored here, so it has to come
// after.
void BuildMenuScene(World& world, const SceneContext& context, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    BuildBattleOverlays(world, lm);
    BuildTapToPlay(world, lm);
    BuildShopPanels(world, context, refs);
    BuildTopMenu(world, lm);
    BuildBottomMenu(world, refs, kMenuOrder);
    BuildPostBattle(world, lm, *refs.player);
}

}  // namespace pt
