#include "scene/StandInEnemy.h"

#include "battle/enemy/StandInTarget.h"
#include "battle/player/PlayahController.h"
#include "battle/player/WeaponManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"

namespace pt {

namespace {
constexpr int kEnemyBodyLayer = 11;
constexpr int kEnemyOrder = 20;

// The stand-in's health: the starting weapon's power times this many hits, and more
// with every stage, so early stages take a handful of throws and later ones most of
// the ammunition.
struct StandInEnemyTable {
    int32_t hitsToDefeat = 12;
    int32_t hitsPerStage = 2;
    Vec2 parked{0.0f, 6.0f};
    Vec2 colliderSize{1.4f, 1.2f};
    Vec2 spriteSize{1.6f, 1.4f};
    // Where the exhaust flames hang under the body.
    float flameY = -0.72f;
    float flameSpacing = 0.26f;
};
constexpr StandInEnemyTable kStandInEnemy{};
// The start of the enemy's return after a knock-back, as a fraction of the way per step.
constexpr float kMoveEnemyBackLerpStart = 0.05f;

ParticleSystem& Glow(World& world, GameObject& parent, const char* name, const char* sprite, Color from, Color to) {
    GameObject& o = world.Create(name, &parent);
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = sprite;
    ps.sortingOrder = kEnemyOrder - 1;
    ps.playOnEnable = true;
    ps.loop = true;
    ps.duration = 0.0f;
    ps.rateOverTime = 18.0f;
    ps.startLifetimeMin = 0.6f;
    ps.startLifetimeMax = 1.2f;
    ps.startSpeedMin = 0.2f;
    ps.startSpeedMax = 0.7f;
    ps.startSizeMin = 0.06f;
    ps.startSizeMax = 0.14f;
    ps.shape = EmitShape::Circle;
    ps.shapeRadius = 0.7f;
    ps.colorOverLifetimeStart = from;
    ps.colorOverLifetimeEnd = to;
    o.SetActive(false);
    return ps;
}
}  // namespace

void BuildStandInEnemy(World& world, const SceneContext& context, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    GameObject& enemy = world.Create("StandInEnemy");
    enemy.layer = kEnemyBodyLayer;
    enemy.transform.localPosition = {kStandInEnemy.parked.x, kStandInEnemy.parked.y, 0.0f};
    Rigidbody2D& body = enemy.Add<Rigidbody2D>();
    body.bodyType = BodyType::Kinematic;
    enemy.Add<BoxCollider2D>().size = kStandInEnemy.colliderSize;
    // The picture and its flames hang on a child, so the final coin shower can hide them
    // while the body is parked.
    GameObject& sprites = world.Create("Sprites", &enemy);
    SpriteRenderer& sprite = sprites.Add<SpriteRenderer>();
    sprite.sprite = "enemy_stand_in";
    sprite.size = kStandInEnemy.spriteSize;
    sprite.sortingOrder = kEnemyOrder;

    for (std::size_t i = 0; i < player.EnemyExhaustFireXforms.size(); ++i) {
        GameObject& flame = world.Create("EnemyExhaustFire" + std::to_string(i), &sprites);
        const float x = (static_cast<float>(i) - 2.0f) * kStandInEnemy.flameSpacing;
        flame.transform.localPosition = {x, kStandInEnemy.flameY, 0.0f};
        SpriteRenderer& fire = flame.Add<SpriteRenderer>();
        fire.sprite = "enemy_exhaust_fire";
        fire.size = {0.16f, 0.34f};
        fire.sortingOrder = kEnemyOrder - 2;
        player.EnemyExhaustFireXforms[i] = &flame.transform;
    }

    StandInTarget& target = enemy.Add<StandInTarget>();
    target.levelManagerMastahSO = player.levelManagerMastahSO;
    target.thePlayah = &player;
    target.jibunRB2D = &body;
    target.enemySpritesGO = &sprites;
    target.device = context.device;
    target.hitsToDefeat = kStandInEnemy.hitsToDefeat;
    target.hitsPerStage = kStandInEnemy.hitsPerStage;

    // The entrance glow and the embers that follow it stand apart from the target, so
    // their particles are no part of the enemy's moving body.
    GameObject& effects = world.Create("EnemyEffects");
    effects.transform.localPosition = {0.0f, 1.3f, 0.0f};
    player.summoningEnemyGO = &Glow(world, effects, "summoningEnemy", "fx_spark", Rgb(0x9FE7FF), Rgb(0x4A6BFF, 0.0f)).gameObject();
    player.floatingEmbersGO = &Glow(world, effects, "floatingEmbers", "fx_spark", Rgb(0xFFB45A), Rgb(0xFF4A1A, 0.0f)).gameObject();

    player.lvl1EnemyManager = &target;
    player.EnemyMastahXform = &enemy.transform;
    player.enemyRB2D = &body;
    player.moveEnemyBackLerpT = kMoveEnemyBackLerpStart;
    for (GameObject* copy : player.weaponPrefabClone)
        if (copy != nullptr) copy->Get<WeaponManager>()->lvl1EnemyManager = &target;
}

}  // namespace pt
