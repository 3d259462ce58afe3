#include "scene/CoinScene.h"

#include "battle/enemy/DeathCamShake.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/CoinManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/SceneRefs.h"
#include "state/PhysicsLayer.h"

namespace pt {

namespace {
// Over the enemy and its shields, under the menus.
constexpr int kCoinOrder = 27;
// The enemy's hit spray while it dies, a second.
constexpr float kDyingCoinRate = 40.0f;
// The collector covers the hero's body, in the hero's own space (its feet at the origin).
constexpr Vec3 kCollectorAt{0.0f, 0.1f, 0.0f};
constexpr Vec2 kCollectorSize{0.6f, 0.8f};

ParticleSystem& CoinEffect(World& world, GameObject& collector) {
    GameObject& o = world.Create("CoinGeneratorPS");
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = "fx_coin";
    ps.sortingOrder = kCoinOrder;
    ps.maxParticles = 400;
    // The enemy's dying spray runs until the final shower stops it.
    ps.loop = true;
    ps.duration = 0.0f;
    ps.rateOverTime = kDyingCoinRate;
    ps.shape = EmitShape::Circle;
    ps.shapeRadius = 0.2f;
    ps.startSpeedMin = 3.0f;
    ps.startSpeedMax = 6.0f;
    ps.startSizeMin = 0.18f;
    ps.startSizeMax = 0.26f;
    ps.rotationSpeedMin = -240.0f;
    ps.rotationSpeedMax = 240.0f;
    ps.gravity = {0.0f, -6.0f};
    ps.drag = 1.2f;
    // They burst out, then fly to the hero; a coin lives long enough to get there from
    // anywhere on the screen.
    ps.startLifetimeMin = 3.0f;
    ps.startLifetimeMax = 3.5f;
    ps.attractTarget = &collector;
    ps.attractDelay = 0.35f;
    ps.attractRamp = 0.25f;
    ps.attractStrength = 10.0f;
    ps.collisionLayers = 1u << kCollectorLayer;
    ps.collisionRadius = 0.1f;
    return ps;
}

// The twinkle where the coins land.
ParticleSystem& ReceivedCoinEffect(World& world, GameObject& collector) {
    GameObject& o = world.Create("ReceivedCoinEffectPS", &collector);
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = "fx_spark";
    ps.sortingOrder = kCoinOrder;
    ps.duration = 0.2f;
    ps.burstCount = 4;
    ps.startLifetimeMin = 0.2f;
    ps.startLifetimeMax = 0.35f;
    ps.startSpeedMin = 1.0f;
    ps.startSpeedMax = 2.0f;
    ps.startSizeMin = 0.06f;
    ps.startSizeMax = 0.12f;
    ps.startColor = Rgb(0xFFE27A);
    ps.colorOverLifetimeEnd = Rgb(0xFFFFFF, 0.0f);
    return ps;
}
}  // namespace

void BuildCoinScene(World& world, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    GameObject& collector = world.Create("CoinCollector", &player.playahChildXform->gameObject());
    collector.layer = kCollectorLayer;
    collector.transform.localPosition = kCollectorAt;
    collector.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    collector.Add<BoxCollider2D>().size = kCollectorSize;

    ParticleSystem& coins = CoinEffect(world, collector);
    CoinManager& manager = coins.gameObject().Add<CoinManager>();
    manager.thePlayah = &player;
    manager.theLM = refs.levelManager;
    manager.ReceivedCoinEffectPS = &ReceivedCoinEffect(world, collector);
    player.coinManager = &manager;

    player.CoinGeneratorPS = &coins;
}

}  // namespace pt
