#include "scene/BattleActors.h"

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scene/BattleBackdrop.h"
#include "scene/SceneClips.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
constexpr int kHeroOrder = 10;
constexpr int kTitleSortOrder = 50;
constexpr Color kTitleTop = Rgb(0xFFFFFF);
constexpr Color kTitleBottom = Rgb(0x8FE3FF);

GameObject& HeroPart(World& world, GameObject& parent, const char* name, const char* sprite, Vec2 at, Vec2 size, int order) {
    GameObject& o = world.Create(name, &parent);
    o.transform.localPosition = {at.x, at.y, 0.0f};
    SpriteRenderer& r = o.Add<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = kHeroOrder + order;
    return o;
}

GameObject& Music(World& world, const char* name, const char* clip, const SceneContext& context) {
    GameObject& o = world.Create(name);
    AudioSource& s = o.Add<AudioSource>();
    s.clip = clip;
    s.loop = true;
    s.playOnEnable = true;
    s.audio = context.audio;
    o.SetActive(false);
    return o;
}

// Smoke rising from the ruins of a destroyed planet until the next battle.
ParticleSystem& PlanetSmoke(World& world, const char* name, Vec2 at) {
    GameObject& o = world.Create(name);
    o.transform.localPosition = {at.x, at.y, 0.0f};
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = "fx_smoke";
    ps.sortingOrder = kHeroOrder + 5;
    ps.loop = true;
    ps.duration = 0.0f;
    ps.rateOverTime = 14.0f;
    ps.startLifetimeMin = 1.6f;
    ps.startLifetimeMax = 2.6f;
    ps.startSpeedMin = 0.4f;
    ps.startSpeedMax = 0.9f;
    ps.startSizeMin = 0.35f;
    ps.startSizeMax = 0.7f;
    ps.sizeOverLifetimeEnd = 2.2f;
    ps.shape = EmitShape::Cone;
    ps.coneAngle = 40.0f;
    ps.colorOverLifetimeStart = Rgb(0x7A6A80, 0.8f);
    ps.colorOverLifetimeEnd = Rgb(0x2A2236, 0.0f);
    ps.playOnEnable = false;
    return ps;
}
}  // namespace

void BuildBattleActors(World& world, const SceneContext& context, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    PlayahController& player = *refs.player;

    // The hero stands on the top of the planet; its parts are shown and hidden one by one.
    GameObject& hero = world.Create("Playah");
    hero.transform.localPosition = {0.0f, kPlanet.centerY + kPlanet.radius, 0.0f};
    lm.thePlayahLegGO = &HeroPart(world, hero, "Leg", "hero_leg", {-0.11f, 0.13f}, {0.16f, 0.28f}, 0);
    lm.thePlayahLeg1GO = &HeroPart(world, hero, "Leg1", "hero_leg", {0.11f, 0.13f}, {0.16f, 0.28f}, 0);
    lm.thePlayahBodyGO = &HeroPart(world, hero, "Body", "hero_body", {0.0f, 0.42f}, {0.5f, 0.46f}, 1);
    lm.thePlayahHeadGO = &HeroPart(world, hero, "Head", "hero_head", {0.0f, 0.86f}, {0.62f, 0.56f}, 2);

    lm.destroyedPlanetPS1 = &PlanetSmoke(world, "destroyedPlanetPS1", {-1.6f, kPlanet.centerY + kPlanet.radius - 0.4f});
    lm.destroyedPlanetPS2 = &PlanetSmoke(world, "destroyedPlanetPS2", {0.0f, kPlanet.centerY + kPlanet.radius});
    lm.destroyedPlanetPS3 = &PlanetSmoke(world, "destroyedPlanetPS3", {1.6f, kPlanet.centerY + kPlanet.radius - 0.4f});

    player.NormalFightBGMGO = &Music(world, "NormalFightBGM", "musicFight", context);
    player.BossFightBGMGO = &Music(world, "BossFightBGM", "musicBoss", context);
    player.MenuBGMGO = &Music(world, "MenuBGM", "musicMenu", context);

    // "STAGE 12" (or "BOSS BATTLE") swoops in as a battle begins, then hides itself.
    GameObject& canvas = ui::MakeCanvas(world, "PreBattleTitleCanvas", kTitleSortOrder);
    canvas.Get<Canvas>()->ignoreTouches = true;
    GameObject& title = ui::MakeGroup(world, canvas, "PreBattleTitle", RectTransform::At({0, 330}, {1000, 360}));
    Text& parentText = ui::MakeText(world, title, "StageWord", RectTransform::At({0, 80}, {1000, 140}), "STAGE", 110.0f);
    Text& number = ui::MakeText(world, title, "StageNumber", RectTransform::At({0, -80}, {1000, 200}), "0", 170.0f);
    for (Text* t : {&parentText, &number}) {
        t->gradient = true;
        t->gradientTop = kTitleTop;
        t->gradientBottom = kTitleBottom;
        t->outline = 6.0f;
    }
    Animator& anim = title.Add<Animator>();
    anim.AddClip(clips::PreBattleTitle());
    anim.defaultState = "PreBattleTitle";
    title.SetActive(false);
    player.preBattleTextMeshProGO = &title;
    player.preBattleTextMeshProParent = &parentText;
    player.preBattleTextMeshPro = &number;
    player.preBattleTextMeshProAnim = &anim;
}

}  // namespace pt
