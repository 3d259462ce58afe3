/*
 * Builds the objects for both endings of a battle: praise banner, stage title and free gift for a
 * win, rocket and blasts for a defeat. Each show is an object with an animator, a clip from
 * ClosingClips and a component that takes part in the sequence; it is built switched off, so that
 * activating it can start the show. BuildClosingScene relies on the level manager, the player and
 * the post-battle screen being there already, since it adds to them and stores the new objects in
 * their fields. Within the winning half, the title comes first because the banner needs it, and
 * the title's own component comes last because it needs the gift's counter.
 */
#include "scene/ClosingScene.h"

#include <string>

#include "battle/enemy/AddtionalCoinAmtText.h"
#include "battle/enemy/DeathCamShake.h"
#include "battle/enemy/EnemyDeathRocket.h"
#include "battle/enemy/InvokeTurnOffJibun.h"
#include "battle/enemy/TurnOffJibunAnimFreeGift.h"
#include "battle/enemy/TurnOffPostBattleText.h"
#include "battle/enemy/TurnOffStageComplete.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scene/BattleBackdrop.h"
#include "scene/ClosingClips.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
// The hero's burst at a defeat hides itself after this long, ready for the next one.
constexpr float kHeroBurstShownFor = 4.5f;
// Over the battle (and its praise words), under the menus and the post-battle screen.
constexpr int kBannerCanvasOrder = 20;
constexpr int kShowerOrder = 27;
// Above the banner canvases' 20 and below all five blasts, which use 26 to 30.
constexpr int kRocketOrder = 22;
// The order of the fireball. Later blast layers count down from it, and the hero's burst goes one
// above.
constexpr int kBlastOrder = 30;
// Where the enemy hovers in a battle: the showers and the rocket leave from there.
constexpr Vec2 kEnemyRest{0.0f, 1.3f};

// Gradient colours of the praise banner's words, top then bottom, in pairs.
constexpr std::array<Color, 8> kBannerColours = {Rgb(0xFFF3A0), Rgb(0xFF9D2E), Rgb(0xB6FFF2), Rgb(0x2EC5FF),
                                                 Rgb(0xFFC2F0), Rgb(0xFF3EA5), Rgb(0xD6FF9B), Rgb(0x3FD15A)};
constexpr Color kCongratsTop = Rgb(0xFFFFFF);
constexpr Color kCongratsBottom = Rgb(0x8FE3FF);

// What tells one burst from another. A particle's colour runs from `from` to `to` over its life;
// the looks below end at zero alpha, so particles fade out instead of vanishing.
struct BurstLook {
    const char* sprite;
    Color from;
    Color to;
    float speedMin, speedMax;
    float sizeMin, sizeMax;
    float lifeMin, lifeMax;
    // Vertical pull: negative values draw the particles down, and the smoke's positive 0.5 lets it
    // rise.
    float gravity;
};

// Creates an object with a particle system in the given look. The position is local, so it is an
// offset when a parent is given. No particle count or start condition is set here, which leaves
// the triggering to the caller or to the component that holds the system.
ParticleSystem& Burst(World& world, GameObject* parent, const std::string& name, Vec2 at, const BurstLook& look, int order) {
    GameObject& o = world.Create(name, parent);
    o.transform.localPosition = {at.x, at.y, 0.0f};
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = look.sprite;
    ps.sortingOrder = order;
    ps.startSpeedMin = look.speedMin;
    ps.startSpeedMax = look.speedMax;
    ps.startSizeMin = look.sizeMin;
    ps.startSizeMax = look.sizeMax;
    ps.startLifetimeMin = look.lifeMin;
    ps.startLifetimeMax = look.lifeMax;
    ps.rotationSpeedMin = -240.0f;
    ps.rotationSpeedMax = 240.0f;
    ps.gravity = {0.0f, look.gravity};
    ps.drag = 1.2f;
    ps.shape = EmitShape::Circle;
    ps.shapeRadius = 0.2f;
    ps.colorOverLifetimeStart = look.from;
    ps.colorOverLifetimeEnd = look.to;
    return ps;
}

// The numbers follow the struct's order: speed 2 to 6, size 0.15 to 0.3, life 0.8 to 1.4 s, then
// gravity.
constexpr BurstLook kStarLook{"fx_star", Rgb(0xFFF3A0), Rgb(0xFF9D2E, 0.0f), 2.0f, 6.0f, 0.15f, 0.3f, 0.8f, 1.4f, -3.0f};
// A nuclear blast: the fireball, then flames, sparks, embers and dark smoke around it.
constexpr BurstLook kNukeLooks[] = {
        {"fx_blast", Rgb(0xFFF6C8), Rgb(0xFF5A1A, 0.0f), 0.3f, 1.0f, 1.0f, 1.8f, 0.5f, 0.8f, 0.0f},
        {"fx_blast", Rgb(0xFFB45A), Rgb(0xFF3A1A, 0.0f), 1.5f, 4.0f, 0.3f, 0.6f, 0.4f, 0.8f, -1.0f},
        {"fx_spark", Rgb(0xFFE27A), Rgb(0xFF6A1A, 0.0f), 3.0f, 7.0f, 0.08f, 0.16f, 0.3f, 0.6f, -6.0f},
        {"fx_ember", Rgb(0xFF8A3A), Rgb(0x802010, 0.0f), 1.0f, 3.0f, 0.1f, 0.2f, 0.8f, 1.4f, -2.0f},
        {"fx_smoke", Rgb(0x6A5A70, 0.9f), Rgb(0x2A2236, 0.0f), 0.5f, 1.4f, 0.6f, 1.1f, 1.2f, 2.0f, 0.5f},
};
constexpr BurstLook kHeroDeathLook{"fx_star", Rgb(0xFFC2F0), Rgb(0xFF3EA5, 0.0f), 2.0f, 5.0f, 0.12f, 0.24f, 0.6f, 1.0f, -4.0f};

// Needs the finished stage title, because the banner's TurnOffPostBattleText keeps a pointer to it
// for the hand-over.
DeathCamShake& BuildPraiseBanner(World& world, const SceneContext& context, PlayahController& player, GameObject& stageComplete) {
    GameObject& canvas = ui::MakeCanvas(world, "PostBattleTextCanvas", kBannerCanvasOrder);
    // The banner is only for show and must not swallow touches meant for what lies under it.
    canvas.Get<Canvas>()->ignoreTouches = true;
    GameObject& banner = ui::MakeGroup(world, canvas, "PostBattleTextMastah", RectTransform::At({0, 420}, {900, 520}));
    // Sits on the banner itself and gets pointers to the frames and labels, so it can reach the
    // words without looking them up by name.
    DeathCamShake& death = banner.Add<DeathCamShake>();
    death.theLM = player.levelManager;
    death.random = context.random;
    death.PostBattleTextMastahGO = &banner;
    death.PostProgressBattleTextMastahRectXform = &banner.transform;
    death.PostBattleTextColors = kBannerColours;
    constexpr float kRowY[] = {150.0f, 0.0f, -150.0f};
    constexpr float kRowSize[] = {100.0f, 140.0f, 100.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        // Frame0 to Frame2, each with a child "Label", are the paths that PraiseBanner() animates.
        // Three is also the number of words in that clip, so rows cannot be added here alone.
        GameObject& frame = ui::MakeGroup(world, banner, "Frame" + std::to_string(i), RectTransform::At({0, kRowY[i]}, {900, 170}));
        Text& label = ui::MakeText(world, frame, "Label", RectTransform::Fill(), "PERFECT!", kRowSize[i]);
        label.outline = 6.0f;
        death.PostProgressBattleTextChildrenRectXform[i] = &frame.transform;
        death.PostProgressBattleText[i] = &label;
    }
    Animator& anim = banner.Add<Animator>();
    anim.AddClip(clips::PraiseBanner());
    anim.defaultState = "PraiseBanner";
    banner.Add<TurnOffPostBattleText>().StageCompleteTextGO = &stageComplete;
    banner.SetActive(false);
    return death;
}

// Returns the title without its TurnOffStageComplete, which BuildStageComplete adds once the
// gift's counter exists.
GameObject& BuildStageCompleteTitle(World& world) {
    GameObject& canvas = ui::MakeCanvas(world, "StageCompleteCanvas", kBannerCanvasOrder);
    canvas.Get<Canvas>()->ignoreTouches = true;
    GameObject& title = ui::MakeGroup(world, canvas, "StageCompleteText", RectTransform::At({0, 300}, {1000, 400}));
    Text& stage = ui::MakeText(world, title, "StageWord", RectTransform::At({0, 90}, {1000, 160}), "STAGE", 130.0f);
    Text& complete = ui::MakeText(world, title, "CompleteWord", RectTransform::At({0, -80}, {1000, 180}), "COMPLETE!", 150.0f);
    for (Text* t : {&stage, &complete}) {
        t->gradient = true;
        t->gradientTop = kCongratsTop;
        t->gradientBottom = kCongratsBottom;
        t->outline = 6.0f;
    }
    Animator& anim = title.Add<Animator>();
    anim.AddClip(clips::StageCompleteTitle());
    anim.defaultState = "StageCompleteTitle";
    title.SetActive(false);
    return title;
}

// The first won stage's gift on the post-battle card, its coin burst, and the counter
// that adds it to the coins on the collect button.
AddtionalCoinAmtText& BuildFreeGift(World& world, LevelManager& lm, PlayahController& player) {
    // The post-battle canvas must have been built before this, as must the collect button's text
    // and the child canvases that `collect` points to.
    GameObject& postBattle = *lm.PostBattleCanvasGO;
    // A reference, not a copy: the assignments at the end of this function have to land in the
    // player's own layout.
    PostBattleCollectLayout& collect = player.postBattleCollect;
    GameObject& panel = ui::MakeGroup(world, postBattle, "PostBattleFreeGiftCanvas", RectTransform::At({0, 30}, {820, 360}));
    ui::MakeImage(world, panel, "GiftBox", RectTransform::At({-230, 0}, {260, 260}), "gift_box");
    Text& title = ui::MakeText(world, panel, "Title", RectTransform::At({120, 110}, {520, 90}), "FREE GIFT!", 72.0f);
    title.gradient = true;
    title.gradientTop = kBannerColours[0];
    title.gradientBottom = kBannerColours[1];
    title.outline = 5.0f;
    ui::MakeText(world, panel, "Amount", RectTransform::At({120, 20}, {520, 90}), "+1000 COINS", 56.0f).outline = 3.0f;

    // A sibling of the panel, so the coins can go on flying when the panel is hidden. Its position
    // is the gift box's centre on the canvas: the panel's (0, 30) plus the box's (-230, 0).
    GameObject& burst = ui::MakeGroup(world, postBattle, "PostBattleFreeGiftCoinBurstEffectCanvas", RectTransform::At({-230, 30}, {10, 10}));
    for (int i = 0; i < clips::kGiftBurstCoins; ++i)
        ui::MakeImage(world, burst, "Coin" + std::to_string(i), RectTransform::At({0, 0}, {90, 90}), "ui_coin");
    Animator& burstAnim = burst.Add<Animator>();
    // The radius is in canvas units. At 260 the coins end well outside the box, whose half width
    // is 130.
    burstAnim.AddClip(clips::FreeGiftCoinBurst(260.0f));
    burstAnim.defaultState = "FreeGiftCoinBurst";
    // Must exist before the open button, which takes it as its target. It shares the burst's
    // object, whose clip ends with the event FinishFreeGiftCoinBurstEffect.
    TurnOffJibunAnimFreeGift& gift = burst.Add<TurnOffJibunAnimFreeGift>();
    ui::MakeButton(world, panel, "OpenButton", RectTransform::At({120, -105}, {360, 130}), "ui_button_orange", "OPEN", 60.0f, &gift,
                   "AcceptFreeGift");

    // The counter rises over the coin of the normal panel, so it starts once that shows.
    Text& plus = ui::MakeText(world, *collect.PostBattleChildCanvasGO2, "AdditionalAmtText", RectTransform::At({0, -40}, {500, 110}),
                              "+1000", 84.0f, kBannerColours[0]);
    plus.outline = 5.0f;
    GameObject& counter = plus.gameObject();
    Animator& countAnim = counter.Add<Animator>();
    countAnim.AddClip(clips::AdditionalCoinCount());
    countAnim.defaultState = "AdditionalCoinCount";
    // Shares the object with the clip that fires AddingCoinEffectCO, and gets the collect button's
    // text as the one to count up.
    AddtionalCoinAmtText& count = counter.Add<AddtionalCoinAmtText>();
    count.thePlayah = &player;
    count.SoloNormalText = collect.SoloNormalText;

    gift.theLM = &lm;
    gift.PostBattleFreeGiftCoinBurstEffectCanvasGO = &burst;
    gift.PostBattleFreeGiftCanvasGO = &panel;
    gift.PostBattleChildCanvasGO1 = collect.PostBattleChildCanvasGO1;
    gift.PostBattleChildCanvasGO2 = collect.PostBattleChildCanvasGO2;
    gift.additionalCoinAmtTextGO = &counter;
    // All three are hidden only after the wiring is complete. The gift component and the player's
    // layout both hold them, so either can switch them on.
    for (GameObject* o : {&panel, &burst, &counter}) o->SetActive(false);
    collect.PostBattleFreeGiftCanvasGO = &panel;
    collect.PostBattleFreeGiftCoinBurstEffectCanvasGO = &burst;
    collect.AdditionalAmtTextGO = &counter;
    return count;
}

// The order matters: the title is passed to the banner, and the gift's counter to the title's
// component at the end.
void BuildStageComplete(World& world, const SceneContext& context, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    PlayahController& player = *refs.player;
    GameObject& title = BuildStageCompleteTitle(world);
    DeathCamShake& death = BuildPraiseBanner(world, context, player, title);
    AddtionalCoinAmtText& giftCount = BuildFreeGift(world, lm, player);

    // The enemy's dying spray and the final shower are the battle's coin effect
    // (scene/CoinScene), so their coins are picked up like a hit's.
    death.StarGeneratorPS = &Burst(world, nullptr, "StarGeneratorPS", kEnemyRest, kStarLook, kShowerOrder);
    player.deathCamShake = &death;

    // Added to a title that is already switched off, so its fields are filled before the object is
    // first shown.
    TurnOffStageComplete& stage = title.Add<TurnOffStageComplete>();
    stage.theLM = &lm;
    stage.thePlayah = &player;
    stage.levelManagerMastahSO = player.levelManagerMastahSO;
    stage.addtionalCoinAmtText = &giftCount;
    refs.stageComplete = &stage;
}

// Uses nothing from the winning half, only the level manager, the player and the constants above.
void BuildRocket(World& world, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    PlayahController& player = *refs.player;
    // The highest point of the planet's circle: the rocket ends its dive there and the blasts are
    // placed there.
    const Vec2 planetTop{0.0f, kPlanet.centerY + kPlanet.radius};

    // The parent stays where it was created and carries the animator and the component; the clip
    // moves only the child. Hiding the rocket at the impact therefore does not stop the rest of
    // the sequence.
    GameObject& strike = world.Create("EnemyDeathRocket");
    GameObject& rocket = world.Create("Rocket", &strike);
    SpriteRenderer& sprite = rocket.Add<SpriteRenderer>();
    sprite.sprite = "fx_rocket";
    sprite.size = {0.34f, 0.8f};
    sprite.sortingOrder = kRocketOrder;
    Animator& anim = strike.Add<Animator>();
    anim.AddClip(clips::EnemyRocket(kEnemyRest, planetTop));
    anim.defaultState = "EnemyRocket";

    EnemyDeathRocket& r = strike.Add<EnemyDeathRocket>();
    r.theLM = &lm;
    r.thePlayah = &player;
    // The blasts stand apart from the rocket, which hides itself before they have faded.
    GameObject& blasts = world.Create("Nuke");
    blasts.transform.localPosition = {planetTop.x, planetTop.y, 0.0f};
    ParticleSystem* nukes[5]{};
    // Builds NukeMastahPS and then NukeChild1PS to NukeChild4PS, in the order of kNukeLooks, which
    // must keep at least five entries. The sorting order drops by one each time, from 30 for the
    // fireball to 26 for the smoke, so the fireball is in front.
    for (std::size_t i = 0; i < 5; ++i)
        nukes[i] = &Burst(world, &blasts, i == 0 ? "NukeMastahPS" : "NukeChild" + std::to_string(i) + "PS", {0.0f, 0.0f}, kNukeLooks[i],
                          kBlastOrder - static_cast<int>(i));
    r.NukeMastahPS = nukes[0];
    r.NukeChild1PS = nukes[1];
    r.NukeChild2PS = nukes[2];
    r.NukeChild3PS = nukes[3];
    r.NukeChild4PS = nukes[4];

    // The hero bursts where it stands, then the effect hides itself for the next defeat.
    ParticleSystem& cute = Burst(world, lm.thePlayahBodyGO->parent(), "CuteDeathPS", {0.0f, 0.0f}, kHeroDeathLook, kBlastOrder + 1);
    // Switching the object on is what fires the burst of 30 particles, so it can be replayed only
    // after it has been switched off again.
    cute.playOnEnable = true;
    cute.burstCount = 30;
    GameObject& cuteObject = cute.gameObject();
    // The 4.5 s delay is far longer than the particles' longest life of 1 s, so none is cut short.
    cuteObject.Add<InvokeTurnOffJibun>(InvokeTurnOffJibun::Use{"InvokeTurnOffJibun4", "TurnOffJibunGO", kHeroBurstShownFor});
    cuteObject.SetActive(false);
    r.CuteDeathPSGO = &cuteObject;

    // Left off for the player to switch on through EnemyDeathRocketGO. The blasts' own object
    // stays on, as it does not hang from this one.
    strike.SetActive(false);
    player.EnemyDeathRocketGO = &strike;
    refs.deathRocket = &r;
}
}  // namespace

// Call it after refs.levelManager and refs.player are set and the post-battle screen is built. It
// fills refs.stageComplete and refs.deathRocket, which are not valid before it returns.
void BuildClosingScene(World& world, const SceneContext& context, SceneRefs& refs) {
    BuildStageComplete(world, context, refs);
    BuildRocket(world, refs);
}

}  // namespace pt
