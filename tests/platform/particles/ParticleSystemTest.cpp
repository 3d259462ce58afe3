/*
 * Checks a particle system by stepping a small world at 30 frames a second and reading back its
 * particles, its playing state and the collisions it reports. The fixture holds one world with an
 * emitter named "coins"; tests set public fields, boot the world, send particles with Emit or Play
 * and let frames pass. Counts after Emit are exact, while those that come from a rate over time
 * may be one off. Collisions are read from a component that logs the name of the other object.
 */
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider2D.h"

namespace pt {
namespace {

constexpr float kParticleFrame = 1.0f / 30.0f;
// Layer numbers count bits: collisionLayers holds 1u << 15 for the collector, and a layer whose
// bit is not set is passed through.
constexpr int kCollectorLayer = 15;
constexpr int kParticleShieldLayer = 12;

// Counts the particle collisions its object hears of.
class Pickups : public Component {
public:
    std::string_view TypeName() const override { return "Pickups"; }
    void OnParticleCollision(GameObject& other) override { from.push_back(other.name); }
    std::vector<std::string> from;
};

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() : emitter(world.Create("coins")), ps(emitter.Add<ParticleSystem>()) {
        ps.startLifetimeMin = ps.startLifetimeMax = 1.0f;
    }
    // Steps whole frames until the time is used up. The 1e-4 of slack absorbs rounding in the
    // summed t: 0.5 seconds is 15 frames, where a sum just short of 0.5 would otherwise add a
    // sixteenth.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kParticleFrame) world.Frame(kParticleFrame);
    }

    // The order of these members matters: the emitter is created in the world and the system is
    // added to the emitter, so each has to be initialised after the one above.
    World world;
    GameObject& emitter;
    ParticleSystem& ps;
};

TEST_F(ParticleSystemTest, EmitSendsThatManyUpToTheLimitTheSameWayForTheSameSeed) {
    world.Boot();
    ps.startSpeedMin = 1.0f;
    ps.startSpeedMax = 3.0f;
    ps.Emit(12);
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_FALSE(ps.isPlaying()) << "emitting is not playing";
    ps.maxParticles = 20;
    ps.Emit(12);
    EXPECT_EQ(ps.particleCount(), 20);
    ps.Clear();
    EXPECT_FALSE(ps.IsAlive());

    ParticleSystem& twin = world.Create("twin").Add<ParticleSystem>();
    twin.startSpeedMin = 1.0f;
    twin.startSpeedMax = 3.0f;
    // Seeding restarts the random sequence: ps has already drawn from its own and the twin has
    // not, yet their next three match.
    ps.SetSeed(7);
    twin.SetSeed(7);
    ps.Emit(3);
    twin.Emit(3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ps.particles()[i].velocity, twin.particles()[i].velocity);
    twin.SetSeed(8);
    twin.Emit(1);
    EXPECT_NE(twin.particles()[3].velocity, ps.particles()[0].velocity);
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndLetsTheParticlesOutFlyToTheEndOfTheirLives) {
    ps.rateOverTime = 30.0f;
    ps.loop = true;
    world.Boot();
    ps.Play();
    Run(0.5f);
    const int out = ps.particleCount();
    EXPECT_NEAR(out, 15, 1);
    ps.Stop();
    const Vec2 before = ps.particles().front().position;
    Run(0.2f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), out) << "none sent, none lost yet";
    EXPECT_NE(ps.particles().front().position, before) << "still flying";
    // At 1.3 seconds the particles sent in the first 0.3 have lived out their one second; the last
    // ones, sent by 0.5, are gone at 1.8.
    Run(0.6f);
    EXPECT_LT(ps.particleCount(), out);
    Run(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ARunSendsItsBurstAndItsRateForItsDuration) {
    ps.startLifetimeMin = ps.startLifetimeMax = 10.0f;
    ps.duration = 1.0f;
    ps.rateOverTime = 10.0f;
    ps.burstCount = 5;
    world.Boot();
    // Nothing dies within 2.5 seconds, so the count is the number sent. Looping gives two full
    // runs of 5 + 10, then a third burst of 5 and half a second of rate, 40 in all.
    const struct {
        bool loop;
        float seconds;
        int sent;
        bool playing;
    } cases[] = {{false, 1.5f, 15, false}, {true, 2.5f, 5 + 10 + 5 + 10 + 5 + 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        ps.Clear();
        ps.Stop();
        ps.loop = c.loop;
        ps.Play();
        ps.Play();  // a second Play while playing changes nothing
        Run(c.seconds);
        EXPECT_NEAR(ps.particleCount(), c.sent, 1);
        EXPECT_EQ(ps.isPlaying(), c.playing);
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereSentLocalOnesFollow) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        SCOPED_TRACE(static_cast<int>(space));
        World local;
        GameObject& o = local.Create("sparks");
        ParticleSystem& sparks = o.Add<ParticleSystem>();
        sparks.simulationSpace = space;
        sparks.startSpeedMin = sparks.startSpeedMax = 0.0f;
        local.Boot();
        sparks.Emit(1);
        o.transform.localPosition = {3, 0, 0};
        local.Frame(kParticleFrame);
        // Positions read in world units either way: a local particle at rest on its object reads 3
        // once the object is there.
        EXPECT_EQ(sparks.particles()[0].position.x, space == SimulationSpace::World ? 0.0f : 3.0f);
    }
}

TEST_F(ParticleSystemTest, ColourSizeGravityAndDragFollowTheParticlesLife) {
    ps.startSpeedMin = ps.startSpeedMax = 0.0f;
    ps.startSizeMin = ps.startSizeMax = 0.2f;
    ps.sizeOverLifetimeEnd = 0.5f;
    ps.startColor = Rgb(0xFFCC00);
    ps.colorOverLifetimeEnd = {1, 1, 1, 0};
    ps.gravity = {0, -6};
    world.Boot();
    ps.Emit(1);
    // Fifteen frames are 0.5 seconds, half of the life. Alpha is halfway from 1 to 0, size is 0.2
    // * 0.75, halfway between the factors 1 and 0.5, and gravity has given -6 * 0.5 = -3.
    for (int i = 0; i < 15; ++i) world.Frame(kParticleFrame);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    // The end colour multiplies the start colour, so white leaves green as it was; a blend towards
    // white would raise it.
    EXPECT_EQ(p.color.g, Rgb(0xFFCC00).g);
    EXPECT_NEAR(p.size, 0.15f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, -3.0f, 1e-4f);

    ps.gravity = {0, 0};
    ps.drag = 2.0f;
    const float speed = p.velocity.y;
    for (int i = 0; i < 3; ++i) world.Frame(kParticleFrame);
    EXPECT_NEAR(ps.particles()[0].velocity.y, speed * std::exp(-2.0f * 0.1f), 1e-4f);
}

TEST_F(ParticleSystemTest, CoinsSteeredToTheCollectorAreEachReportedOnce) {
    GameObject& collector = world.Create("collector");
    collector.layer = kCollectorLayer;
    collector.transform.localPosition = {0, 4, 0};
    collector.Add<BoxCollider2D>().size = {0.5f, 0.5f};
    collector.Add<Pickups>();
    // A shield in the coins' way, on a layer they do not collide with.
    GameObject& shield = world.Create("shield");
    shield.layer = kParticleShieldLayer;
    shield.transform.localPosition = {0, 2, 0};
    shield.Add<BoxCollider2D>().size = {4, 0.2f};
    shield.Add<Pickups>();
    Pickups& own = emitter.Add<Pickups>();

    // Five seconds outlast the two-second run, so the count of 0 below comes from collisions and
    // not from age.
    ps.startLifetimeMin = ps.startLifetimeMax = 5.0f;
    ps.startSpeedMin = 2.0f;
    ps.startSpeedMax = 4.0f;
    ps.attractTarget = &collector;
    ps.attractStrength = 12.0f;  // fast: 0.4 units a frame, more than the collector is deep
    ps.attractDelay = 0.3f;
    ps.collisionLayers = 1u << kCollectorLayer;
    world.Boot();
    ps.Emit(6);
    Run(2.0f);
    EXPECT_EQ(collector.Get<Pickups>()->from, std::vector<std::string>(6, "coins"));
    EXPECT_EQ(own.from, std::vector<std::string>(6, "collector")) << "the emitter hears of it too";
    EXPECT_TRUE(shield.Get<Pickups>()->from.empty());
    EXPECT_EQ(ps.particleCount(), 0) << "they die on touching it";

    ps.killOnCollision = false;
    ps.Emit(2);
    Run(2.0f);
    EXPECT_EQ(collector.Get<Pickups>()->from.size(), 8U) << "a coin that stays is reported once";
    EXPECT_EQ(ps.particleCount(), 2);
}

}  // namespace
}  // namespace pt
