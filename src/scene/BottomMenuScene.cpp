/*
 * Builds the menu's object tree and hands pointers to its parts to one BottomMenuManager, which
 * also receives the taps. BuildBottomMenu puts the manager on the canvas first, because the
 * helpers it then calls fill that manager's fields and register it as the target of their buttons.
 * The icons come before the zoom effect, which hangs from the first icon and borrows its sprite
 * name. Handlers and animated children are bound by text, so an object's name and the clip path
 * that refers to it have to change together. The canvas, the maxed effects and the panel are left
 * switched off.
 */
#include "scene/BottomMenuScene.h"

#include <string>

#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneClips.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"
#include "shop/weapons/BottomMenuManager.h"

namespace pt {

namespace {
using BMM = BottomMenuManager;

// Where the menu's parts sit, in canvas units. The bar fills the strip below the weapon
// shop's panel: the icons on its left, the info line and the upgrade button on its right.
struct BottomMenuLayout {
    // Both bar positions are measured from the middle of the canvas's bottom edge. 110 is half the
    // bar's height of 220, and the hidden position lies 350 units lower, so a taller bar needs
    // both values changed.
    Vec2 barShown{0, 110};
    Vec2 barHidden{0, -240};
    Vec2 barSize{1080, 220};
    float slideInSeconds = 0.35f;
    // Centre of the first icon; each further one is a spacing to the right, which gives -400, -250
    // and -100 for the three.
    float firstIconX = -400.0f;
    float iconSpacing = 150.0f;
    Vec2 infoPosition{270, 72};
    Vec2 infoSize{500, 56};
    float infoFontSize = 34.0f;
    Vec2 buttonPosition{270, -30};
    Vec2 buttonSize{400, 130};
    Vec2 captionPosition{0, 30};
    Vec2 captionSize{360, 44};
    float captionFontSize = 32.0f;
    Vec2 coinPosition{-110, -22};
    Vec2 coinSize{56, 56};
    Vec2 pricePosition{30, -22};
    Vec2 priceSize{240, 64};
    float priceFontSize = 50.0f;
    Vec2 panelSize{820, 520};
    float panelTitleFontSize = 58.0f;
    float panelBodyFontSize = 42.0f;
    Vec2 okButtonSize{380, 140};
};
constexpr BottomMenuLayout kBottomMenu{};

// The maxed effects: the icon's picture zooms out and fades once; sparkles twinkle
// around the maxed icon and over the bar for as long as the menu stays up.
struct MaxxedEffects {
    float zoomSeconds = 0.6f;
    float zoomPeakScale = 2.2f;
    float zoomStartAlpha = 0.9f;
    float sparkleSeconds = 0.8f;
    float sparkleStarSize = 64.0f;
    float electrifySeconds = 0.5f;
    Color electrifyTint = Rgb(0x7CF3FF);
    float electrifyLowAlpha = 0.08f;
    float electrifyHighAlpha = 0.35f;
};
constexpr MaxxedEffects kEffects{};

// The sparkle's stars sit on the icon's corners.
constexpr Vec2 kSparkleCorners[] = {{-56, 56}, {56, 56}, {56, -56}, {-56, -56}};

constexpr Color kInfoColour = Rgb(0xC9D3FF);
constexpr Color kPanelTitleColour = Rgb(0xFFD54A);

// The three icons, in the order of their index: their art, their handler and the
// manager's fields they fill.
struct IconRow {
    const char* name;
    const char* sprite;  // unselected; "_selected" and "_maxed" name the other faces
    // Passed to the button as text next to the manager, so it must match an operation that the
    // manager answers to.
    const char* operation;
    // Pointers to members: the row names which field to fill, and BuildIcons applies it to its
    // manager with bmm.*row.xform. One loop can then serve all three icons.
    RectTransform* BMM::*xform;
    Image* BMM::*image;
    std::string BMM::*selSprite;
    std::string BMM::*deselSprite;
    std::string BMM::*maxxedSprite;
    GameObject* BMM::*sparkle;
};
// Rows run from left to right on the bar. A new row also needs its own set of fields in the
// manager and the three sprites derived from its base name.
constexpr IconRow kIcons[] = {
        {"ATKIcon", "ui_boost_atk", "PointerATKIcon", &BMM::ATKIconXform, &BMM::ATKIconIMG, &BMM::SelATKSprite,
         &BMM::DeselATKSprite, &BMM::MaxxedATKSprite, &BMM::ElectrifyingIconCanvasATKSpeed},
        {"MoveSpeedIcon", "ui_boost_move", "PointerMoveSpeedIcon", &BMM::MoveSpeedIconXform, &BMM::MoveSpeedIconIMG,
         &BMM::SelMoveSpeedSprite, &BMM::DeselMoveSpeedSprite, &BMM::MaxxedMoveSpeedSprite,
         &BMM::ElectrifyingIconCanvasMoveSpeed},
        {"CoinBoostahIcon", "ui_boost_coin", "PointerCoinBoostahIcon", &BMM::CoinBoostahIconXform, &BMM::CoinBoostahIconIMG,
         &BMM::SelCoinBoostSprite, &BMM::DeselCoinBoostSprite, &BMM::MaxxedCoinBoostahSprite,
         &BMM::ElectrifyingIconCanvasCoinBoostah},
};

// The empty path means the object that carries the animator, while "Picture" is its child. Over
// 0.6 s the whole object grows from 1 to 2.2 and the picture fades from 0.9 to 0; the last key
// then switches the object off, so whoever shows it need not hide it.
AnimationClip MaxxedIconZoom() {
    const MaxxedEffects& e = kEffects;
    const float peak = e.zoomPeakScale;
    return ClipBuilder("MaxxedIconZoom", e.zoomSeconds)
        .Scale("", {{0.0f, {1, 1, 1}}, {e.zoomSeconds, {peak, peak, 1}}}, Ease::Smooth)
        .Alpha("Picture", {{0.0f, e.zoomStartAlpha}, {e.zoomSeconds, 0.0f}})
        .Active("", {{0.0f, true}, {e.zoomSeconds, false}})
        .Build();
}

// Each corner star flares in turn.
AnimationClip Sparkle() {
    const float length = kEffects.sparkleSeconds;
    ClipBuilder clip("Sparkle", length, true);
    // Splits the loop into one equal slot per star: 0.8 s over four corners gives 0.2 s each.
    const float step = length / static_cast<float>(std::size(kSparkleCorners));
    for (std::size_t i = 0; i < std::size(kSparkleCorners); ++i) {
        // The middle of the star's slot. Star 1 owns 0.2 to 0.4 s, so it is dark until 0.2,
        // brightest at 0.3 and dark again at 0.4.
        const float peak = step * static_cast<float>(i) + step * 0.5f;
        // For the first star the second key falls on time 0, and for the last star the fourth
        // falls on the clip's end. Each meets a key with the same alpha of 0, so the doubled times
        // cause no jump.
        clip.Alpha("Star" + std::to_string(i), {{0.0f, 0.0f}, {peak - step * 0.5f, 0.0f}, {peak, 1.0f}, {peak + step * 0.5f, 0.0f}, {length, 0.0f}});
    }
    return clip.Build();
}

// A flicker over the bar, like a current running through it.
AnimationClip Electrify() {
    const MaxxedEffects& e = kEffects;
    // Two uneven flashes, at 0.1 s and 0.35 s of the 0.5 s loop. The first and last keys share the
    // low alpha, so the repeat has no visible seam.
    const float t = e.electrifySeconds;
    return ClipBuilder("Electrify", t, true)
        .Alpha("Glow", {{0.0f, e.electrifyLowAlpha}, {t * 0.2f, e.electrifyHighAlpha}, {t * 0.4f, e.electrifyLowAlpha},
                        {t * 0.7f, e.electrifyHighAlpha}, {t, e.electrifyLowAlpha}})
        .Build();
}

void BuildIcons(World& world, GameObject& bar, BMM& bmm) {
    float x = kBottomMenu.firstIconX;
    for (const IconRow& row : kIcons) {
        const std::string face = row.sprite;
        // The size comes from the manager's originalIconVect2, not from the layout table, so that
        // field must hold its value before the icons are built.
        Button& icon = ui::MakeButton(world, bar, row.name, RectTransform::At({x, 0}, bmm.originalIconVect2), face, "", 0.0f,
                                      &bmm, row.operation);
        icon.pressedSprite.clear();  // the held icon is its own face, darkened
        GameObject& o = icon.gameObject();
        bmm.*row.xform = o.rect();
        bmm.*row.image = o.Get<Image>();
        // The button starts on the plain face; the manager gets all three names so that it can
        // change the picture later.
        bmm.*row.deselSprite = face;
        bmm.*row.selSprite = face + "_selected";
        bmm.*row.maxxedSprite = face + "_maxed";

        // A child of the icon, so the stars follow it when it moves or scales. The names Star0 to
        // Star3 are the paths that Sparkle() animates.
        GameObject& sparkle = ui::MakeGroup(world, o, "Sparkle", RectTransform::Fill());
        for (std::size_t i = 0; i < std::size(kSparkleCorners); ++i) {
            const float size = kEffects.sparkleStarSize;
            ui::MakeImage(world, sparkle, "Star" + std::to_string(i), RectTransform::At(kSparkleCorners[i], {size, size}),
                          "fx_twinkle");
        }
        Animator& anim = sparkle.Add<Animator>();
        anim.AddClip(Sparkle());
        // Has to equal the name given to the clip in Sparkle(), since the state is looked up by
        // text.
        anim.defaultState = "Sparkle";
        sparkle.SetActive(false);
        bmm.*row.sparkle = &sparkle;
        x += kBottomMenu.iconSpacing;
    }
}

// Zooms out of the icon that has just been maxed; starts on the first icon and moves
// to whichever is maxed.
void BuildMaxxedZoom(World& world, BMM& bmm) {
    // Reads ATKIconIMG, and further down SelATKSprite, both of which BuildIcons fills. Called
    // earlier, this would dereference an image that has not been set.
    GameObject& first = bmm.ATKIconIMG->gameObject();
    GameObject& zoom = ui::MakeGroup(world, first, "MaxxedIconZoom", RectTransform::At(bmm.zeroFloat2, bmm.MaxxedVect2));
    bmm.MaxxedIconZoomCanvas = &zoom;
    bmm.MaxxedIconZoomCanvasXform = zoom.rect();
    // The first icon's selected face is only a starting picture. The image is kept in the manager
    // because the effect has to show whichever icon was maxed.
    bmm.MaxxedIconCanvasIMG = &ui::MakeImage(world, zoom, "Picture", RectTransform::Fill(), bmm.SelATKSprite);
    Animator& anim = zoom.Add<Animator>();
    anim.AddClip(MaxxedIconZoom());
    anim.defaultState = "MaxxedIconZoom";
    zoom.SetActive(false);
}

// Called after the plate and before the icons are made, so the glow sits between them in the order
// of the bar's children.
void BuildElectrify(World& world, GameObject& bar, BMM& bmm) {
    GameObject& glow = ui::MakeGroup(world, bar, "Electrifying", RectTransform::Fill());
    Image& tint = ui::MakeImage(world, glow, "Glow", RectTransform::Fill(), "", kEffects.electrifyTint);
    // Matches the first key of Electrify(), so the glow does not appear at full strength before
    // the clip has set its alpha.
    tint.color.a = kEffects.electrifyLowAlpha;
    Animator& anim = glow.Add<Animator>();
    anim.AddClip(Electrify());
    anim.defaultState = "Electrify";
    glow.SetActive(false);
    bmm.ElectrifyingIconCanvas = &glow;
}

void BuildUpgradeButton(World& world, GameObject& bar, BMM& bmm) {
    // Both names must be stored before the button is made, because the blue one is read as its
    // first face.
    bmm.originalBlueButtonSprite = "ui_button_blue";
    bmm.greyButtonSprite = "ui_button_grey";
    bmm.SkillInfoText = &ui::MakeText(world, bar, "SkillInfoText", RectTransform::At(kBottomMenu.infoPosition, kBottomMenu.infoSize),
                                      "+0% ATK SPEED", kBottomMenu.infoFontSize, kInfoColour);
    // The button's own label stays empty; its caption, coin and price are separate children, so
    // the price can change without touching the rest.
    Button& button = ui::MakeButton(world, bar, "UpgradeButton", RectTransform::At(kBottomMenu.buttonPosition, kBottomMenu.buttonSize),
                                    bmm.originalBlueButtonSprite, "", 0.0f, &bmm, "TappedUpgradeButtButt");
    bmm.BlueUpgradeButton = &button;
    bmm.blueButtonIMG = button.gameObject().Get<Image>();
    GameObject& face = button.gameObject();
    Text& caption = ui::MakeText(world, face, "Caption", RectTransform::At(kBottomMenu.captionPosition, kBottomMenu.captionSize),
                                 "UPGRADE", kBottomMenu.captionFontSize);
    caption.outline = 3.0f;
    ui::MakeImage(world, face, "Coin", RectTransform::At(kBottomMenu.coinPosition, kBottomMenu.coinSize), "ui_coin");
    Text& price = ui::MakeText(world, face, "UpgradeValText", RectTransform::At(kBottomMenu.pricePosition, kBottomMenu.priceSize), "0",
                               kBottomMenu.priceFontSize);
    price.outline = 3.0f;
    bmm.UpgradeValText = &price;
}

// Over the whole screen: a tap outside the card or on its button closes it.
void BuildNotEnoughCoin(World& world, GameObject& canvas, BMM& bmm) {
    // Hangs from the canvas and not from the bar, so it can cover the screen and does not move
    // with the bar's slide.
    GameObject& panel = ui::MakeGroup(world, canvas, "NotEnoughCoin", RectTransform::Fill());
    // Made before the card, which therefore lies over it. It is a button in its own right, which
    // is how a tap beside the card closes the panel.
    Button& dim = ui::MakeButton(world, panel, "Dim", RectTransform::Fill(), "", "", 0.0f, &bmm, "CloseNotEnoughCoinPanel");
    dim.gameObject().Get<Image>()->color = ui::kPanelDim;
    Image& card = ui::MakeImage(world, panel, "Card", RectTransform::At({0, 0}, kBottomMenu.panelSize), "ui_panel");
    // Lets the card take the taps that land on it. Otherwise they would fall through to the dim
    // button behind and close the panel.
    card.raycastTarget = true;
    GameObject& c = card.gameObject();
    Text& title = ui::MakeText(world, c, "Title", RectTransform::At({0, 150}, {760, 100}), "NOT ENOUGH COINS!",
                               kBottomMenu.panelTitleFontSize, kPanelTitleColour);
    title.outline = 5.0f;
    ui::MakeText(world, c, "Body", RectTransform::At({0, 30}, {740, 70}), "Win battles to collect more.",
                 kBottomMenu.panelBodyFontSize, kInfoColour);
    ui::MakeButton(world, c, "OkButton", RectTransform::At({0, -140}, kBottomMenu.okButtonSize), "ui_button_green", "OK", 60.0f,
                   &bmm, "CloseNotEnoughCoinPanel");
    panel.SetActive(false);
    bmm.NotEnoughCoinGO = &panel;
}
}  // namespace

// Needs refs.levelManager and refs.mastah to be set already, as both are dereferenced here. It
// fills refs.bottomMenu in return.
void BuildBottomMenu(World& world, SceneRefs& refs, int sortOrder) {
    LevelManager& lm = *refs.levelManager;
    GameObject& root = ui::MakeCanvas(world, "BottomMenuCanvas", sortOrder);
    lm.BottomMenuCanvasGO = &root;
    lm.BottomMenuCanvas = root.Get<Canvas>();

    BMM& bmm = root.Add<BMM>();
    bmm.levelManagerMastahSO = &refs.mastah->data;
    bmm.theLM = &lm;
    refs.bottomMenu = &bmm;

    GameObject& bar = ui::MakeGroup(world, root, "Bar", RectTransform::Anchored({0.5f, 0}, kBottomMenu.barShown, kBottomMenu.barSize));
    // The bar takes the presses that miss its buttons, so they never reach the play area.
    ui::MakeImage(world, bar, "Plate", RectTransform::Fill(), "ui_bottom_bar").raycastTarget = true;
    BuildElectrify(world, bar, bmm);
    BuildIcons(world, bar, bmm);
    BuildMaxxedZoom(world, bmm);
    BuildUpgradeButton(world, bar, bmm);
    BuildNotEnoughCoin(world, root, bmm);

    Animator& anim = root.Add<Animator>();
    // The path "Bar" is relative to the canvas, which carries this animator. Unlike the effects'
    // animators it is given no default state, so the slide has to be started by its name through
    // BottomMenuCanvasAnim.
    anim.AddClip(clips::SlideIn("summonBottomMenuCanvas", "Bar", kBottomMenu.barHidden, kBottomMenu.barShown, kBottomMenu.slideInSeconds));
    lm.BottomMenuCanvasAnim = &anim;
    // Switched off last, once all parts are built and wired; the level manager holds the pointer
    // for showing it.
    root.SetActive(false);
}

}  // namespace pt
