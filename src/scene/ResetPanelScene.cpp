/*
 * Fills the reset shop panel and builds the full-screen sequence that goes with a reset.
 * BuildResetPanel adds the ResetPanelManager to the canvas that MenuScene left empty, then gives
 * it the shared state, its texts and the overlay. BuildOverlay makes two timed pieces, the dimmed
 * count-down and the burst of gems. Each has a clip that ends in an event for a component on the
 * same object, and the overlay's component also holds the burst, which ties the two together.
 */
#include "scene/ResetPanelScene.h"

#include <string>

#include "battle/enemy/TurnOffJibunGO.h"
#include "battle/enemy/TurnOffResetingLVLGEM.h"
#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"
#include "scene/UiBuildPanels.h"
#include "shop/weapons/ResetPanelManager.h"

namespace pt {

namespace {
// The panel sits between the top menu's strip and the play prompt, over the skill tabs.
struct ResetLayout {
    // The card spans y 325 to 515, clear of the play prompt, whose box ends at 210.
    Vec2 cardPosition{0, 420};
    Vec2 cardSize{1000, 190};
    // Across the 1000-wide card the gem takes x -465 to -335, the labels -310 to 130 and the
    // button 160 to 460, so widening one eats into gaps of 25 and 30.
    Vec2 gemPosition{-400, 0};
    Vec2 gemSize{130, 130};
    Vec2 stagePosition{-90, 36};
    Vec2 gemsPosition{-90, -36};
    Vec2 labelSize{440, 64};
    float stageFontSize = 44.0f;
    float gemsFontSize = 50.0f;
    Vec2 buttonPosition{310, 0};
    Vec2 buttonSize{300, 140};
    Vec2 amountPosition{28, 6};
    Vec2 amountSize{200, 80};
    float amountFontSize = 56.0f;
    // The overlay: a big gem with the stage number counting down on it.
    Vec2 bigGemSize{560, 560};
    Vec2 overlayWordPosition{0, 380};
    Vec2 numberSize{600, 260};
    float numberFontSize = 200.0f;
    // Where the gems fly: the gem counter's gem in the top bar.
    Vec2 counterGem{200, 730};
};
constexpr ResetLayout kResetLayout{};

// Above the menus and the top bar: the count-down covers the whole screen.
constexpr int kResetOverlayOrder = 70;
// The overlay fades in, holds while the number runs down, and fades out.
constexpr float kOverlaySeconds = 2.0f;
constexpr float kResetFadeSeconds = 0.25f;
// The burst of gems: each flies from the middle to the counter, one after the other.
constexpr int kFlyingGems = 6;
constexpr float kGemFlight = 0.55f;
constexpr float kGemSpacing = 0.08f;
constexpr Color kResetLabelText = Rgb(0xC9D3FF);
constexpr Color kResetGemCyan = Rgb(0x7CF3FF);

// Returns the overlay inactive. It lies on a canvas of its own rather than the shop panel's, so
// closing the panel doesn't hide a running count-down.
GameObject& BuildOverlay(World& world, ResetPanelManager& panel) {
    GameObject& canvas = ui::MakeCanvas(world, "ResetingLVLCanvas", kResetOverlayOrder);
    GameObject& overlay = ui::MakeGroup(world, canvas, "ResetingLVL", RectTransform::Fill());
    Image& dim = ui::MakeImage(world, overlay, "Dim", RectTransform::Fill(), "", Rgb(0x050716, 0.8f));
    dim.raycastTarget = true;
    ui::MakeImage(world, overlay, "BigGem", RectTransform::At({0, 0}, kResetLayout.bigGemSize), "ui_gem_big");
    ui::MakeTitle(world, overlay, "Word", RectTransform::At(kResetLayout.overlayWordPosition, {900, 140}), "RESETTING STAGE", 72.0f);
    Text& number = ui::MakeTitle(world, overlay, "Number", RectTransform::At({0, -10}, kResetLayout.numberSize), "20", kResetLayout.numberFontSize);
    panel.resetingLvlText = &number;

    TurnOffResetingLVLGEM& end = overlay.Add<TurnOffResetingLVLGEM>();
    end.jibunGO = &overlay;
    Animator& anim = overlay.Add<Animator>();
    // Alpha reaches 1 at 0.25 s, holds until 1.75 s and is back at 0 at 2 s, when the event fires,
    // so the overlay has faded out before it is switched off.
    anim.AddClip(ClipBuilder("Reseting", kOverlaySeconds)
                     .Alpha("", {{0.0f, 0.0f}, {kResetFadeSeconds, 1.0f}, {kOverlaySeconds - kResetFadeSeconds, 1.0f}, {kOverlaySeconds, 0.0f}})
                     .Scale("BigGem", {{0.0f, {0.6f, 0.6f, 1}}, {0.4f, {1.05f, 1.05f, 1}}, {0.6f, {1, 1, 1}}}, Ease::Smooth)
                     .Event(kOverlaySeconds, "TurnOffJibunGODesu")
                     .Build());
    anim.defaultState = "Reseting";
    overlay.SetActive(false);

    // The gems the reset paid fly to the counter, then the burst hides itself.
    GameObject& burst = ui::MakeGroup(world, canvas, "ResetGemEffect", RectTransform::Fill());
    // The burst is a sibling of the overlay, not a child, because an inactive overlay would hide
    // it too.
    burst.Add<TurnOffJibunGO>();
    Animator& fly = burst.Add<Animator>();
    // Gem 5 starts at 0.4 s and lands at 0.95 s; the clip runs 1.03 s, one spacing longer, so the
    // closing event doesn't cut off the last flight.
    const float length = kGemFlight + kGemSpacing * static_cast<float>(kFlyingGems);
    ClipBuilder clip("GemBurst", length);
    for (int g = 0; g < kFlyingGems; ++g) {
        const std::string name = "Gem" + std::to_string(g);
        ui::MakeImage(world, burst, name, RectTransform::At({0, 0}, {90, 90}), "ui_gem");
        const float start = kGemSpacing * static_cast<float>(g);
        // The integer division gives 3, so x runs from -210 for gem 0 to 140 for gem 5, and the
        // odd gems sit 60 higher.
        const Vec2 spread{static_cast<float>(g - kFlyingGems / 2) * 70.0f, static_cast<float>(g % 2) * 60.0f};
        // The second key holds a gem in place until its turn; for gem 0 the first two keys
        // coincide in time and value.
        clip.Anchored(name, {{0.0f, spread}, {start, spread}, {start + kGemFlight, kResetLayout.counterGem}}, Ease::Smooth);
        clip.Alpha(name, {{0.0f, 1.0f}, {start + kGemFlight * 0.8f, 1.0f}, {start + kGemFlight, 0.0f}});
    }
    clip.Event(length, "TurnOffJibunGODesu");
    fly.AddClip(clip.Build());
    fly.defaultState = "GemBurst";
    burst.SetActive(false);
    end.resetGemEffectGO = &burst;
    return overlay;
}
}  // namespace

// Needs refs.mastah and the reset canvas that BuildMenuScene stores; both are dereferenced
// unchecked.
void BuildResetPanel(World& world, const SceneContext& context, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    GameObject& root = *lm.ResetGemCanvasGO;
    ResetPanelManager& panel = root.Add<ResetPanelManager>();
    panel.levelManagerMastahSO = &refs.mastah->data;
    panel.theLM = &lm;
    panel.prefs = context.prefs;

    Image& card = ui::MakeImage(world, root, "Card", RectTransform::At(kResetLayout.cardPosition, kResetLayout.cardSize), "ui_panel");
    // Without this, a touch on the card could fall through to the full-screen tap area behind it,
    // which calls BackToPlayMode.
    card.raycastTarget = true;
    GameObject& c = card.gameObject();
    ui::MakeImage(world, c, "Gem", RectTransform::At(kResetLayout.gemPosition, kResetLayout.gemSize), "ui_gem");
    panel.ReachLVL20Text = &ui::MakeText(world, c, "ReachLVL20Text", RectTransform::At(kResetLayout.stagePosition, kResetLayout.labelSize),
                                         "Reset at  LVL 20", kResetLayout.stageFontSize, kResetLabelText);
    panel.GET40GemsText = &ui::MakeText(world, c, "GET40GemsText", RectTransform::At(kResetLayout.gemsPosition, kResetLayout.labelSize), "GET 40 GEMS!",
                                        kResetLayout.gemsFontSize, kResetGemCyan);
    panel.GET40GemsText->outline = 3.0f;
    GameObject& button = ui::MakeButton(world, c, "ResetButton", RectTransform::At(kResetLayout.buttonPosition, kResetLayout.buttonSize),
                                        "ui_button_blue_gem", "", 0.0f, &panel, "ResetLVLGetGem")
                             .gameObject();
    panel.GemBlueButtGemAmountText = &ui::MakeText(world, button, "GemBlueButtGemAmountText",
                                                   RectTransform::At(kResetLayout.amountPosition, kResetLayout.amountSize), "+40", kResetLayout.amountFontSize);
    panel.GemBlueButtGemAmountText->outline = 3.0f;
    panel.ResetingLVLGO = &BuildOverlay(world, panel);
    refs.resetPanel = &panel;
}

}  // namespace pt
