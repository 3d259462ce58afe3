#pragma once
// A particle effect: sparks, shield pieces, explosions, coins.
//
// Emission. Emit(n) sends n particles at once, playing or not. Play starts a run of
// `duration` seconds (again and again when it loops) that sends `burstCount` particles
// at the start of each run and `rateOverTime` a second during it; Play on a playing
// system changes nothing. Stop ends the emission: particles already out fly on until
// their lifetime ends. Clear removes them.
//
// Flight. Each particle starts inside the emission shape with a random lifetime, speed,
// size and spin between the min and max values, then feels gravity and drag. With an
// attract target, after attractDelay seconds it turns (over attractRamp seconds) to fly
// straight at the target at attractStrength units a second: coins spray out, then home
// in on the collector. In world space particles stay where they were sent when the
// emitter moves; in local space they move with it (gravity then acts in local space).
//
// Collision. A particle that touches a collider on one of the collisionLayers (bit n =
// layer n) is reported, once for that collider, through World::QueueParticleCollision
// (the collider's object and this one hear of it in the next physics step), and dies
// unless killOnCollision is off. Its whole way in the frame is tested, so a fast coin
// cannot jump over the collector.
//
// Everything advances in the animation step of the frame, by scaled time. A hidden
// system holds still (it neither emits nor moves) and goes on when shown again.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/particles/ParticleRandom.h"

namespace pt {

enum class EmitShape {
    Point,   // from the emitter's origin, in every direction
    Circle,  // from inside shapeRadius, outwards from the centre
    Cone,    // from the origin (spread over shapeRadius across), within coneAngle around direction
    Box,     // from inside boxSize, within coneAngle around direction
};

enum class SimulationSpace { World, Local };

struct Particle {
    // For the renderer: where it is in the world, and how it looks now.
    Vec2 position{0.0f};
    float size = 1.0f;
    Color color = kWhite;
    float rotation = 0.0f;  // degrees

    // Its flight, in the system's simulation space.
    Vec2 simPosition{0.0f};
    Vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float rotationSpeed = 0.0f;  // degrees a second
    const GameObject* lastHit = nullptr;  // reported once per collider
};

class ParticleSystem final : public Component {
public:
    std::string_view TypeName() const override { return "ParticleSystem"; }
    void Reflect(FieldVisitor& v) override;

    // Drawing.
    std::string sprite;
    int sortingOrder = 0;

    // Emission.
    bool playOnEnable = false;
    float duration = 1.0f;  // seconds of one run; 0 or less: until stopped
    bool loop = false;
    float rateOverTime = 0.0f;  // particles a second while playing
    int burstCount = 0;         // particles at the start of each run
    int maxParticles = 1000;

    // Each particle at its start, uniform between min and max.
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;  // seconds
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;        // units a second
    float startSizeMin = 0.1f, startSizeMax = 0.1f;          // world units
    float startRotationMin = 0.0f, startRotationMax = 0.0f;  // degrees
    float rotationSpeedMin = 0.0f, rotationSpeedMax = 0.0f;  // degrees a second
    Color startColor = kWhite;

    // Over its life: its colour is startColor times a tint going from the first to the
    // second; its size goes from 1 to sizeOverLifetimeEnd times its start size.
    Color colorOverLifetimeStart = kWhite;
    Color colorOverLifetimeEnd = kWhite;
    float sizeOverLifetimeEnd = 1.0f;

    Vec2 gravity{0.0f};  // units a second squared
    float drag = 0.0f;   // speed decays as exp(-drag x seconds)

    // Shape, in the emitter's own space (its rotation and scale apply).
    EmitShape shape = EmitShape::Point;
    float shapeRadius = 0.0f;
    float coneAngle = 30.0f;   // full spread, degrees
    float direction = 90.0f;   // degrees counter-clockwise from +x (90: up)
    Vec2 boxSize{1.0f, 1.0f};
    SimulationSpace simulationSpace = SimulationSpace::World;

    // Homing.
    GameObject* attractTarget = nullptr;
    float attractStrength = 0.0f;  // units a second once it heads straight for the target
    float attractDelay = 0.0f;     // seconds of free flight first
    float attractRamp = 0.2f;      // seconds to turn from free flight to homing

    // Collision.
    uint32_t collisionLayers = 0;
    float collisionRadius = 0.05f;
    bool killOnCollision = true;

    void SetSeed(uint64_t seed) { random_.Seed(seed); }

    void Emit(int count);
    void Play();
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Playing, or particles still out.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void AnimationTick(float scaledDeltaTime) override;

private:
    void EmitOne();
    // `dragDecay`: what drag leaves of the speed over dt; `target`: where the attract
    // target is in simulation space (nullptr: none).
    void Advance(Particle& p, float dt, float dragDecay, const Vec2* target);
    void EmitOverTime(float dt);
    // From simulation space to the world: the emitter's matrix in local space.
    glm::mat4 SimToWorld() const;

    std::vector<Particle> particles_;
    ParticleRandom random_;
    bool playing_ = false;
    float runTime_ = 0.0f;       // into the current run
    float emissionCarry_ = 0.0f;  // fraction of a particle owed by rateOverTime
};

}  // namespace pt
