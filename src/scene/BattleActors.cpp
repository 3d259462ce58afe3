/*
 * Builds the hero, its foot dust, the smoke of a destroyed planet, the music and the stage title,
 * and stores pointers to them in LevelManager and PlayahController. The helpers each create one
 * kind of object in the World, and BuildBattleActors joins them into a tree. Positions are
 * relative to the parent, so turning or mirroring one object carries everything under it. Pieces
 * that must not show or sound at once start inactive, disabled or not playing, and wait for
 * whoever holds their pointers.
 */
#include "scene/BattleActors.h"

#include "battle/enemy/TurnOffPreBattleText.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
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
// Over the battle and its overlays, under the top bar and every menu.
constexpr int kTitleSortOrder = 15;
constexpr Color kStageTitleTop = Rgb(0xFFFFFF);
constexpr Color kStageTitleBottom = Rgb(0x8FE3FF);
// The hero's mirrored root sits at its hand's height; the head's rest height on its mount.
constexpr float kHeroChildHeight = 0.9f;
constexpr float kHeadRestHeight = 0.28f;
// The throwing arm rests raised towards the hand and swings over the head at a throw.
constexpr Vec2 kShoulder{0.15f, -0.36f};
constexpr float kArmRestTurn = -32.0f;
constexpr float kArmSwingTurn = 80.0f;
constexpr float kArmLength = 0.26f;

// The order counts from kHeroOrder: legs given 0 sort at 10, the body at 11, the head and arm at
// 12 and the weapon at 13. That keeps the whole hero in front of the planet's sprites, which sort
// at 0 to 2.
GameObject& HeroPart(World& world, GameObject& parent, const char* name, const char* sprite, Vec2 at, Vec2 size, int order) {
    GameObject& o = world.Create(name, &parent);
    o.transform.localPosition = {at.x, at.y, 0.0f};
    SpriteRenderer& r = o.Add<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = kHeroOrder + order;
    return o;
}

// With playOnEnable set on an object left inactive, activating that object is what starts the
// track.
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

// Sparks from an exhaust pipe as the hero turns round.
GameObject& ExhaustSpark(World& world, GameObject& pipe) {
    GameObject& o = world.Create("ExhaustSpark", &pipe);
    o.transform.localPosition = {0.0f, -0.12f, 0.0f};
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = "fx_spark";
    ps.sortingOrder = kHeroOrder + 4;
    // The player controller bursts them at each turn.
    ps.playOnEnable = false;
    ps.duration = 0.2f;
    ps.burstCount = 6;
    ps.startLifetimeMin = 0.15f;
    ps.startLifetimeMax = 0.3f;
    ps.startSpeedMin = 1.0f;
    ps.startSpeedMax = 2.0f;
    ps.startSizeMin = 0.05f;
    ps.startSizeMax = 0.1f;
    ps.shape = EmitShape::Cone;
    ps.direction = -90.0f;
    ps.coneAngle = 50.0f;
    ps.colorOverLifetimeStart = Rgb(0xFFE27A);
    ps.colorOverLifetimeEnd = Rgb(0xFF6A1A, 0.0f);
    // The object is inactive and its system does not play by itself, so a spark needs the object
    // activated and the burst started.
    o.SetActive(false);
    return o;
}

// The arm turns about the shoulder: a quick swing over the head, then back to rest.
Animator& ThrowingArm(World& world, GameObject& child) {
    GameObject& shoulder = world.Create("Arm", &child);
    shoulder.transform.localPosition = {kShoulder.x, kShoulder.y, 0.0f};
    // The animator below starts disabled, so the resting turn is set by hand; without it the arm
    // would stand at 0 degrees until its first swing.
    shoulder.transform.SetLocalEulerAngles({0.0f, 0.0f, kArmRestTurn});
    // The sprite sits half an arm's length from the shoulder, so the arm turns about its end. At
    // rest the far end comes to about (0.29, -0.14) under the child root, close to the held weapon
    // at (0.303, -0.156).
    HeroPart(world, shoulder, "ArmSprite", "hero_arm", {0.0f, kArmLength * 0.5f}, {0.1f, kArmLength}, 2);
    Animator& anim = shoulder.Add<Animator>();
    // The arm turns 112 degrees in the first 0.1 s and takes 0.2 s to return. The first and last
    // keys are both the resting turn, so a throw begins and ends without a jump.
    anim.AddClip(ClipBuilder("ThrowArm", 0.3f)
                         .EulerZ("", {{0.0f, kArmRestTurn}, {0.1f, kArmSwingTurn}, {0.3f, kArmRestTurn}}, Ease::Smooth)
                         .Build());
    anim.defaultState = "ThrowArm";
    anim.SetEnabled(false);
    return anim;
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
    // With lifetimes of 1.6 to 2.6 s, this rate keeps roughly 22 to 36 puffs in the air in each
    // plume.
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

// Both refs.levelManager and refs.player must be set before the call, as they are dereferenced
// unchecked. The stored pointers own nothing and must not be used once the world's objects are
// gone.
void BuildBattleActors(World& world, const SceneContext& context, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    PlayahController& player = *refs.player;

    // The hero turns with a pivot at the planet's centre; its child root is mirrored to
    // face the way it walks, and the head bobs on a mount of its own.
    GameObject& pivot = world.Create("PlayahPlanet");
    // The hero hangs one radius above this pivot, so turning the pivot walks it along the surface.
    // Unturned, its feet are at y -2.55; at 54.5 degrees they are about 2.04 to the side, at y
    // -3.60.
    pivot.transform.localPosition = {0.0f, kPlanet.centerY, 0.0f};
    GameObject& hero = world.Create("Playah", &pivot);
    hero.transform.localPosition = {0.0f, kPlanet.radius, 0.0f};
    GameObject& child = world.Create("PlayahChild", &hero);
    // Legs, body and head are written as a height above the ground less kHeroChildHeight, so a leg
    // at 0.13 lands at -0.77 here. The pipes, arm and weapon use plain offsets from this root and
    // would shift if the constant changed.
    child.transform.localPosition = {0.0f, kHeroChildHeight, 0.0f};
    lm.thePlayahLegGO = &HeroPart(world, child, "Leg", "hero_leg", {-0.11f, 0.13f - kHeroChildHeight}, {0.16f, 0.28f}, 0);
    lm.thePlayahLeg1GO = &HeroPart(world, child, "Leg1", "hero_leg", {0.11f, 0.13f - kHeroChildHeight}, {0.16f, 0.28f}, 0);
    lm.thePlayahBodyGO = &HeroPart(world, child, "Body", "hero_body", {0.0f, 0.42f - kHeroChildHeight}, {0.5f, 0.46f}, 1);
    GameObject& headMount = world.Create("HeadMount", &child);
    // This comes to -0.32, and the head's own 0.28 brings it to -0.04 under the child root, which
    // is 0.86 above the ground.
    headMount.transform.localPosition = {0.0f, 0.86f - kHeroChildHeight - kHeadRestHeight, 0.0f};
    lm.thePlayahHeadGO = &HeroPart(world, headMount, "Head", "hero_head", {0.0f, kHeadRestHeight}, {0.62f, 0.56f}, 2);
    player.playahPlanetXform = &pivot.transform;
    player.playahChildXform = &child.transform;
    player.playahBodyXform = &lm.thePlayahBodyGO->transform;
    player.playahHeadXform = &lm.thePlayahHeadGO->transform;
    // Index 0 is the left side and 1 the right in each array filled here. The ears hang from the
    // head and follow its bob; the pipes hang from the child root and do not.
    for (std::size_t i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        GameObject& ear = HeroPart(world, *lm.thePlayahHeadGO, i == 0 ? "Ear" : "Ear1", "hero_ear", {0.2f * side, 0.26f},
                                   {0.14f, 0.22f}, 1);
        player.playahEarXforms[i] = &ear.transform;
        GameObject& pipe = HeroPart(world, child, i == 0 ? "ExhaustPipe" : "ExhaustPipe1", "hero_exhaust",
                                    {0.22f * side, -0.82f}, {0.12f, 0.2f}, 0);
        player.exhaustPipeXforms[i] = &pipe.transform;
        player.exhaustSparkGO[i] = &ExhaustSpark(world, pipe);
        player.exhaustSparkPS[i] = player.exhaustSparkGO[i]->Get<ParticleSystem>();
    }
    player.playahArmAnim = &ThrowingArm(world, child);
    GameObject& held = HeroPart(world, child, "HoldingWeapon", "weapon_1", {0.303f, -0.156f}, {0.4f, 0.4f}, 3);
    held.transform.localPosition.z = 0.01f;
    held.transform.SetLocalEulerAngles({0.0f, 0.0f, 76.0f});
    player.holdingWeaponXform = &held.transform;
    player.playahHoldingWeapSprite = held.Get<SpriteRenderer>();

    // Dust kicked up at the hero's feet, turned about the planet's centre to where it stands.
    GameObject& dust = world.Create("groundFlyDust");
    // The same pivot and radius as the hero's, so giving this object the hero's turn brings the
    // puff to its feet.
    dust.transform.localPosition = {0.0f, kPlanet.centerY, 0.0f};
    GameObject& puff = world.Create("groundFlyDustPuff", &dust);
    puff.transform.localPosition = {0.0f, kPlanet.radius, 0.0f};
    ParticleSystem& dustPS = puff.Add<ParticleSystem>();
    dustPS.sprite = "fx_smoke";
    dustPS.sortingOrder = kHeroOrder - 1;
    dustPS.duration = 0.3f;
    dustPS.burstCount = 5;
    dustPS.startLifetimeMin = 0.4f;
    dustPS.startLifetimeMax = 0.7f;
    dustPS.startSpeedMin = 0.3f;
    dustPS.startSpeedMax = 0.8f;
    dustPS.startSizeMin = 0.12f;
    dustPS.startSizeMax = 0.22f;
    dustPS.shape = EmitShape::Cone;
    dustPS.coneAngle = 120.0f;
    dustPS.colorOverLifetimeStart = Rgb(0xC8B6A6, 0.7f);
    dustPS.colorOverLifetimeEnd = Rgb(0xC8B6A6, 0.0f);
    player.groundFlyDustGO = &dust;
    player.groundFlyDustXform = &dust.transform;
    player.groundFlyDustPS = &dustPS;

    // The side plumes start 0.4 lower than the middle one to follow the curve: at x 1.6 the
    // surface is at about y -3.13 and the smoke starts at -2.95.
    lm.destroyedPlanetPS1 = &PlanetSmoke(world, "destroyedPlanetPS1", {-1.6f, kPlanet.centerY + kPlanet.radius - 0.4f});
    lm.destroyedPlanetPS2 = &PlanetSmoke(world, "destroyedPlanetPS2", {0.0f, kPlanet.centerY + kPlanet.radius});
    lm.destroyedPlanetPS3 = &PlanetSmoke(world, "destroyedPlanetPS3", {1.6f, kPlanet.centerY + kPlanet.radius - 0.4f});

    player.NormalFightBGMGO = &Music(world, "NormalFightBGM", "musicFight", context);
    player.BossFightBGMGO = &Music(world, "BossFightBGM", "musicBoss", context);
    player.MenuBGMGO = &Music(world, "MenuBGM", "musicMenu", context);

    // "STAGE 12" (or "BOSS BATTLE") swoops in as a battle begins, then hides itself.
    GameObject& canvas = ui::MakeCanvas(world, "PreBattleTitleCanvas", kTitleSortOrder);
    // The title sorts above the battle's touch area, so it has to let presses through.
    canvas.Get<Canvas>()->ignoreTouches = true;
    GameObject& title = ui::MakeGroup(world, canvas, "PreBattleTitle", RectTransform::At({0, 330}, {1000, 360}));
    Text& parentText = ui::MakeText(world, title, "StageWord", RectTransform::At({0, 80}, {1000, 140}), "STAGE", 110.0f);
    Text& number = ui::MakeText(world, title, "StageNumber", RectTransform::At({0, -80}, {1000, 200}), "0", 170.0f);
    for (Text* t : {&parentText, &number}) {
        t->gradient = true;
        t->gradientTop = kStageTitleTop;
        t->gradientBottom = kStageTitleBottom;
        t->outline = 6.0f;
    }
    Animator& anim = title.Add<Animator>();
    anim.AddClip(clips::PreBattleTitle());
    anim.defaultState = "PreBattleTitle";
    title.Add<TurnOffPreBattleText>().theLM = &lm;
    title.SetActive(false);
    player.preBattleTextMeshProGO = &title;
    player.preBattleTextMeshProParent = &parentText;
    player.preBattleTextMeshPro = &number;
    player.preBattleTextMeshProAnim = &anim;
}

}  // namespace pt
