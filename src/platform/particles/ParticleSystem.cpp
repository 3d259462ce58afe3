/*
 * Runs a 2D particle emitter. Particles move in simulation space, either the world's or the
 * emitter's own, and carry a world position derived from it. AnimationTick ages and moves them,
 * checks their paths for collisions, erases the expired ones and then lets EmitOverTime add new
 * ones. `playing_` gates timed emission only, so particles already sent live on after a run ends.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Physics2D.h"

namespace pt {

namespace {
Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vec2 FromAngle(float degrees) {
    const float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}
}  // namespace

void ParticleSystem::Reflect(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("rateOverTime", rateOverTime);
    v.Text("isPlaying", [this] { return std::string(playing_ ? "true" : "false"); }, true);
    v.Text("particleCount", [this] { return std::to_string(particles_.size()); }, true);
}

glm::mat4 ParticleSystem::SimToWorld() const {
    return simulationSpace == SimulationSpace::World ? glm::mat4(1.0f) : gameObject().transform.WorldMatrix();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    runTime_ = 0.0f;
    emissionCarry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        // Play returns early while `playing_` is set, so clearing it makes enabling restart the
        // run and its burst. Particles still alive are kept.
        playing_ = false;
        Play();
    }
}

void ParticleSystem::Emit(int count) {
    // Signed, so a maxParticles lowered below the live count gives no room instead of wrapping.
    // With 95 of 100 alive, Emit(20) sends 5 and drops the rest.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle p;
    p.lifetime = random_.Range(startLifetimeMin, startLifetimeMax);
    const float speed = random_.Range(startSpeedMin, startSpeedMax);
    p.startSize = p.size = random_.Range(startSizeMin, startSizeMax);
    p.rotation = random_.Range(startRotationMin, startRotationMax);
    p.rotationSpeed = random_.Range(rotationSpeedMin, rotationSpeedMax);
    p.color = startColor * colorOverLifetimeStart;

    // Where it starts and where it heads, in the emitter's own space.
    Vec2 at(0.0f);
    Vec2 heading(0.0f, 1.0f);
    const auto withinCone = [&] { return FromAngle(direction + (random_.Fraction() - 0.5f) * coneAngle); };
    switch (shape) {
        case EmitShape::Point: heading = FromAngle(random_.Range(0.0f, 360.0f)); break;
        case EmitShape::Circle: {
            heading = FromAngle(random_.Range(0.0f, 360.0f));
            // Area grows with the square of the radius, so without the root particles would crowd
            // the centre.
            at = heading * (shapeRadius * std::sqrt(random_.Fraction()));  // even over the disc
            break;
        }
        case EmitShape::Cone: {
            heading = withinCone();
            const Vec2 across = FromAngle(direction + 90.0f);
            at = across * random_.Range(-shapeRadius, shapeRadius);
            break;
        }
        case EmitShape::Box: {
            at = Vec2(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)) * boxSize;
            heading = withinCone();
            break;
        }
    }
    if (simulationSpace == SimulationSpace::World) {
        const glm::mat4 m = gameObject().transform.WorldMatrix();
        p.simPosition = Vec2(m * glm::vec4(at, 0.0f, 1.0f));
        // w = 0 leaves out the emitter's translation. Normalising below keeps its scale from
        // changing the speed; a heading scaled to nothing leaves the particle without velocity.
        const Vec2 worldHeading(m * glm::vec4(heading, 0.0f, 0.0f));
        const float length = glm::length(worldHeading);
        p.velocity = length > 0.0f ? worldHeading / length * speed : Vec2(0.0f);
    } else {
        p.simPosition = at;
        p.velocity = heading * speed;
    }
    p.position = Vec2(SimToWorld() * glm::vec4(p.simPosition, 0.0f, 1.0f));
    particles_.push_back(p);
}

// Works in simulation space, `target` included, and expects the caller to have added `dt` to the
// age already.
void ParticleSystem::Advance(Particle& p, float dt, float dragDecay, const Vec2* target) {
    Vec2 v = p.velocity + gravity * dt;
    if (drag > 0.0f) v *= dragDecay;
    Vec2 next = p.simPosition + v * dt;
    if (target != nullptr && p.age >= attractDelay) {
        const Vec2 toTarget = *target - p.simPosition;
        const float distance = glm::length(toTarget);
        // With delay 0.5 and ramp 0.2, an age of 0.6 gives 0.5. At 1 the pull replaces the
        // velocity outright, gravity and drag included.
        const float turned = attractRamp > 0.0f ? std::min(1.0f, (p.age - attractDelay) / attractRamp) : 1.0f;
        if (distance > 0.0f) v = glm::mix(v, toTarget / distance * attractStrength, turned);
        next = p.simPosition + v * dt;
        // Straight at the target it arrives instead of stepping past.
        if (turned >= 1.0f && glm::length(v) * dt >= distance) next = *target;
    }
    p.velocity = v;
    p.simPosition = next;
    p.rotation += p.rotationSpeed * dt;
    const float life = p.lifetime > 0.0f ? std::min(1.0f, p.age / p.lifetime) : 1.0f;
    p.size = p.startSize * (1.0f + (sizeOverLifetimeEnd - 1.0f) * life);
    p.color = startColor * Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, life);
}

// Splits `dt` where a cycle ends, so a long frame still gets its bursts: with duration 1, run time
// 0.9 and dt 0.3, a looping system emits for 0.1, bursts, then emits for 0.2.
void ParticleSystem::EmitOverTime(float dt) {
    while (playing_ && dt > 0.0f) {
        const bool endless = duration <= 0.0f;
        const float span = endless ? dt : std::min(dt, duration - runTime_);
        emissionCarry_ += rateOverTime * span;
        const float whole = std::floor(emissionCarry_);
        // Keeps the fraction for later: at 10 per second and 0.016 s ticks, the seventh tick
        // reaches 1.12, sends one and carries 0.12.
        emissionCarry_ -= whole;
        Emit(static_cast<int>(whole));
        runTime_ += span;
        dt -= span;
        if (endless || runTime_ < duration) continue;
        if (loop) {
            runTime_ = 0.0f;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::AnimationTick(float dt) {
    if (dt <= 0.0f) return;
    // Particles sent during this advance start moving in the next one.
    const bool collides = collisionLayers != 0;
    const glm::mat4 toWorld = SimToWorld();
    Vec2 target(0.0f);
    if (attractTarget != nullptr) target = Vec2(glm::inverse(toWorld) * glm::vec4(attractTarget->transform.position(), 1.0f));
    // The same for every particle, so worked out once.
    const float dragDecay = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        // The world position from the last update, so in local space the tested path includes the
        // emitter's own movement.
        const Vec2 from = p.position;
        Advance(p, dt, dragDecay, attractTarget != nullptr ? &target : nullptr);
        p.position = Vec2(toWorld * glm::vec4(p.simPosition, 0.0f, 1.0f));
        if (!collides) continue;
        GameObject* hit = world().physics().FirstTouched(from, p.position, collisionRadius, collisionLayers);
        // Staying in contact with one object reports it once. Touching nothing does not reset
        // `lastHit`; only a different object does.
        if (hit == nullptr || hit == p.lastHit) continue;
        world().QueueParticleCollision(*this, *hit);
        p.lastHit = hit;
        if (killOnCollision) p.age = p.lifetime;
    }
    // Comes before emission so the freed places count as room under maxParticles. A collision kill
    // only sets the age, because erasing inside the loop would invalidate its iterators.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    EmitOverTime(dt);
}

}  // namespace pt
