// The engine's share of a busy battle frame: 30 thrown weapons sweeping through
// spinning shield rings (the ring turned by its animation), plates and the enemy, and a
// coin shower homing on the collector, one 30 fps frame per iteration.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/PhysicsLayer.h"

namespace {

// Builds one World of bodies, colliders and a particle emitter by hand, without the game's own
// scene, and times World::Frame on it. BuildBattle puts the scene together and boots it, then
// BM_EngineBattleFrame runs untimed warm-up frames before the measured ones. The same world
// carries on from iteration to iteration, so the load has to renew itself: Flight sends its weapon
// back to the bottom, the ring's clip loops and the coin emitter keeps emitting.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kWeapons = 30;
constexpr int kRingPieces = 4;
constexpr int kPlates = 3;
constexpr int kCoins = 100;

// Flies straight up from the hero and starts again at the bottom, spinning.
class Flight : public pt::Component {
public:
    explicit Flight(float x) : x_(x) {}
    std::string_view TypeName() const override { return "Flight"; }
    void FixedUpdate() override {
        auto& rb = *gameObject().Get<pt::Rigidbody2D>();
        const float dt = world().time.deltaTime;
        // The step starts from the body's own position, so x_ matters only at the wrap. At 10
        // units per second the 10 units from -4 to 6 take about a second.
        pt::Vec2 next = rb.position() + pt::Vec2(0.0f, 10.0f * dt);
        if (next.y > 6.0f) next = {x_, -4.0f};
        rb.MovePosition(next);
        rb.SetRotation(rb.rotation() + 1500.0f * dt);
    }

private:
    float x_;
};

void BuildBattle(pt::World& world) {
    world.physics().SetLayersMeet(pt::kThrownWeaponLayer, pt::kThrownWeaponLayer, false);  // thrown copies pass through each other
    pt::GameObject& ring = world.Create("ring");
    ring.Add<pt::Rigidbody2D>();
    auto& spin = ring.Add<pt::Animator>();
    // A full turn in 2 s is 180 degrees per second, or 6 degrees per 30 fps frame.
    spin.AddClip(pt::ClipBuilder("spin", 2.0f, true).EulerZ("", {{0.0f, 0.0f}, {2.0f, 360.0f}}).Build());
    spin.defaultState = "spin";
    for (int k = 0; k < kRingPieces; ++k) {
        pt::GameObject& piece = world.Create("piece", &ring);
        piece.layer = pt::kShieldLayer;
        auto& outline = piece.Add<pt::PolygonCollider2D>().points;
        // Pieces start a quarter turn (1.5708 rad) apart but span only 8 * 0.15 = 1.2 rad, which
        // leaves gaps of about 0.37 rad between them.
        const float start = static_cast<float>(k) * 1.5708f;
        for (int i = 0; i <= 8; ++i) {
            const float a = start + 0.15f * static_cast<float>(i);
            outline.emplace_back(2.2f * std::cos(a), 2.2f * std::sin(a));
        }
        // The inner arc runs backwards so that the 18 points form one closed band; in the forward
        // order the outline would cross itself.
        for (int i = 8; i >= 0; --i) {
            const float a = start + 0.15f * static_cast<float>(i);
            outline.emplace_back(1.9f * std::cos(a), 1.9f * std::sin(a));
        }
    }
    for (int k = 0; k < kPlates; ++k) {
        pt::GameObject& plate = world.Create("plate");
        plate.layer = pt::kShieldLayer;
        plate.transform.localPosition = {-1.5f + 1.5f * static_cast<float>(k), 0.5f, 0.0f};
        plate.Add<pt::Rigidbody2D>();
        plate.Add<pt::BoxCollider2D>().size = {0.8f, 0.15f};
    }
    pt::GameObject& enemy = world.Create("enemy");
    enemy.layer = pt::kEnemyBodyLayer;
    enemy.transform.localPosition = {0.0f, 3.0f, 0.0f};
    enemy.Add<pt::Rigidbody2D>();
    enemy.Add<pt::BoxCollider2D>().size = {1.5f, 1.5f};
    for (int k = 0; k < kWeapons; ++k) {
        pt::GameObject& weapon = world.Create("weapon");
        weapon.layer = pt::kThrownWeaponLayer;
        const float x = -2.0f + 4.0f * static_cast<float>(k) / kWeapons;
        // Staggers the start heights from -4 to 5.57 (k = 29), all below the wrap at 6, so the
        // weapons are spread along the whole flight from the first frame.
        weapon.transform.localPosition = {x, -4.0f + 0.33f * static_cast<float>(k), 0.0f};
        weapon.Add<pt::Rigidbody2D>().bodyType = pt::BodyType::Dynamic;
        weapon.Add<pt::BoxCollider2D>().size = {0.3f, 0.6f};
        weapon.Add<Flight>(x);
    }
    pt::GameObject& collector = world.Create("collector");
    collector.layer = pt::kCollectorLayer;
    collector.transform.localPosition = {0.0f, -4.5f, 0.0f};
    collector.Add<pt::BoxCollider2D>().size = {0.6f, 0.6f};
    auto& coins = world.Create("coins").Add<pt::ParticleSystem>();
    // Far longer than the 0.5 s before attraction starts, so coins do not expire on their way to
    // the collector.
    coins.startLifetimeMin = coins.startLifetimeMax = 100.0f;
    coins.startSpeedMin = 2.0f;
    coins.startSpeedMax = 4.0f;
    coins.attractTarget = &collector;
    coins.attractStrength = 8.0f;
    coins.attractDelay = 0.5f;
    coins.collisionLayers = 1u << pt::kCollectorLayer;
    coins.loop = true;
    coins.rateOverTime = static_cast<float>(kCoins);  // a steady shower of about a hundred in flight
    world.Boot();
    coins.Play();
}

void BM_EngineBattleFrame(benchmark::State& state) {
    pt::World world;
    BuildBattle(world);
    // 60 frames are 2 s of game time, enough for about 200 coins to be emitted at 100 per second.
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);  // fill the shower
    for (auto _ : state) world.Frame(kFrame);
}
BENCHMARK(BM_EngineBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
