/*
 * Holds a Box2D body and its object's transform at one pose, whichever of the two was moved.
 * agreedObject_ and agreedBody_ remember where each stood when they last matched: before a step,
 * an object off its agreed pose moves the body; after it, a body off its own moves the object.
 * travelFrom_ is where the next sweep starts, renewed after a step and by jumps. Each step needs
 * SyncFromTransform first, then SweepSinceLastStep, and SyncToTransform once Box2D has run.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixtureCandidates.h"
#include "platform/physics/FixtureObject.h"

namespace pt {

namespace {
// Poses closer than this are the same pose (transform round trips leave float noise).
constexpr float kSamePosition = 1e-6f;
constexpr float kSameAngle = 1e-6f;

b2BodyType Box2dType(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_kinematicBody;
}

// The angle difference is wrapped, so poses whole turns apart count as the same; body angles run
// past one turn, object angles do not.
bool SamePose(const PlanePose& a, const PlanePose& b) {
    return glm::length(a.position - b.position) <= kSamePosition && std::abs(WrapAngle(a.angle - b.angle)) <= kSameAngle;
}

PlanePose PoseOf(const b2Body& body) { return {Vec2(body.GetPosition().x, body.GetPosition().y), body.GetAngle()}; }

b2Transform TransformOf(const PlanePose& pose) { return b2Transform(b2Vec2(pose.position.x, pose.position.y), b2Rot(pose.angle)); }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Colliders are told first because DestroyBody also frees the body's fixtures. The loop runs
    // over a copy, so a RemoveCollider call during it cannot break the iteration.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) c->BodyGone();
    if (registered_) world().physics().RemoveBody(*this);
    if (body_ != nullptr) world().physics().box2d().DestroyBody(body_);
}

void Rigidbody2D::Reflect(FieldVisitor& v) {
    v.Field("simulated", simulated_);
    v.Field("gravityScale", gravityScale);
}

b2Body& Rigidbody2D::body() {
    if (body_ == nullptr) {
        const PlanePose pose = PlanePoseOf(gameObject().transform);
        b2BodyDef def;
        def.type = Box2dType(bodyType);
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        def.gravityScale = gravityScale;
        // A sleeping body misses contacts, and placing it does not wake it.
        def.allowSleep = false;
        def.enabled = false;  // until the object is enabled and simulated
        body_ = world().physics().box2d().CreateBody(&def);
        // All three start equal, so a new body has neither a move to pass on nor any travel to
        // sweep.
        agreedObject_ = agreedBody_ = travelFrom_ = pose;
    }
    return *body_;
}

void Rigidbody2D::AddCollider(Collider2D& collider) {
    body();
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void Rigidbody2D::RemoveCollider(Collider2D& collider) { std::erase(colliders_, &collider); }

void Rigidbody2D::Awake() { body(); }

void Rigidbody2D::OnEnable() {
    body();
    ApplySettings();
    TakeObjectPose();
    // Enabled only after taking the object's pose, so contacts begin there and not where the body
    // was left.
    body_->SetEnabled(simulated_);
    if (!registered_) world().physics().AddBody(*this);
    registered_ = true;
}

void Rigidbody2D::OnDisable() {
    if (body_ != nullptr) body_->SetEnabled(false);
    if (registered_) world().physics().RemoveBody(*this);
    registered_ = false;
}

void Rigidbody2D::SetSimulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    // While the component is inactive only the flag changes; OnEnable applies it later.
    if (body_ == nullptr || !isActiveAndEnabled()) return;
    if (on) TakeObjectPose();
    body_->SetEnabled(on);
}

void Rigidbody2D::ApplySettings() {
    const b2BodyType type = Box2dType(bodyType);
    if (body_->GetType() != type) body_->SetType(type);
    if (body_->GetGravityScale() != gravityScale) body_->SetGravityScale(gravityScale);
}

// Leaves travelFrom_ alone, so the move counts as travel in the next sweep; SetPosition resets it
// afterwards.
void Rigidbody2D::SetBodyPose(Vec2 position, float radians) {
    body().SetTransform(b2Vec2(position.x, position.y), radians);
    WriteObjectPose();
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) { SetBodyPose(worldPosition, body().GetAngle()); }

void Rigidbody2D::SetPosition(Vec2 worldPosition) {
    SetBodyPose(worldPosition, body().GetAngle());
    travelFrom_ = agreedBody_;
}

void Rigidbody2D::SetRotation(float degrees) { SetBodyPose(position(), glm::radians(degrees)); }

Vec2 Rigidbody2D::position() const {
    if (body_ == nullptr) return PlanePoseOf(gameObject().transform).position;
    return {body_->GetPosition().x, body_->GetPosition().y};
}

float Rigidbody2D::rotation() const {
    if (body_ == nullptr) return glm::degrees(PlanePoseOf(gameObject().transform).angle);
    return glm::degrees(body_->GetAngle());
}

// The wrapped difference is added to the body's angle: with the body at 350 degrees and the object
// at 10, -340 wraps to 20 and the body goes to 370.
void Rigidbody2D::TakeObjectPose() {
    const PlanePose pose = PlanePoseOf(gameObject().transform);
    // Keep the body's angle continuous (the game adds to it turn after turn).
    const float angle = body_->GetAngle() + WrapAngle(pose.angle - body_->GetAngle());
    body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), angle);
    agreedObject_ = pose;
    // The body's pose is kept apart from the object's because their angles may differ by whole
    // turns.
    agreedBody_ = travelFrom_ = PoseOf(*body_);
}

void Rigidbody2D::WriteObjectPose() {
    Transform& t = gameObject().transform;
    const PlanePose target = PoseOf(*body_);
    t.SetPosition(Vec3(target.position, t.position().z));
    // The pose is read back from the transform, not copied from target, so rounding there is not
    // taken for a move by the game at the next SyncFromTransform.
    const PlanePose moved = PlanePoseOf(t);
    // What the object still has to turn: a body at 370 degrees and an object at 5 differ by 365,
    // which wraps to 5.
    const float turn = WrapAngle(target.angle - moved.angle);
    // Turning about the world's z keeps whatever tilt or mirroring the object has.
    if (std::abs(turn) > kSameAngle) {
        t.SetRotation(glm::angleAxis(turn, Vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
        agreedObject_ = PlanePoseOf(t);
    } else {
        agreedObject_ = moved;
    }
    agreedBody_ = target;
}

void Rigidbody2D::SyncFromTransform() {
    // A disabled body is left where it is; TakeObjectPose places it when it is switched on again.
    if (body_ == nullptr || !body_->IsEnabled()) return;
    ApplySettings();
    const PlanePose now = objectPose_.Of(gameObject().transform);
    if (SamePose(now, agreedObject_)) return;
    // The object was moved directly: the body travels there.
    const float angle = body_->GetAngle() + WrapAngle(now.angle - body_->GetAngle());
    // Unlike TakeObjectPose, this keeps travelFrom_, so the sweep that follows covers the move.
    body_->SetTransform(b2Vec2(now.position.x, now.position.y), angle);
    agreedObject_ = now;
    agreedBody_ = PoseOf(*body_);
}

void Rigidbody2D::SweepSinceLastStep() {
    if (body_ == nullptr || !body_->IsEnabled() || body_->GetType() != b2_dynamicBody) return;
    const PlanePose to = PoseOf(*body_);
    if (SamePose(to, travelFrom_)) return;
    const b2Transform fromXf = TransformOf(travelFrom_);
    const b2Transform toXf = body_->GetTransform();
    b2Sweep sweep;
    // With a zero local centre, c0 and c are body origins rather than centres of mass, so the
    // shape turns about the origin. The angles stay unwrapped: 350 to 370 degrees sweeps 20.
    sweep.localCenter.SetZero();
    sweep.c0.Set(travelFrom_.position.x, travelFrom_.position.y);
    sweep.a0 = travelFrom_.angle;
    sweep.c = toXf.p;
    sweep.a = to.angle;
    sweep.alpha0 = 0.0f;
    Physics2D& physics = world().physics();
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        const GameObject* mine = ObjectOf(f);
        b2AABB start, end, both;
        f->GetShape()->ComputeAABB(&start, fromXf, 0);
        f->GetShape()->ComputeAABB(&end, toXf, 0);
        // One box round both end poses picks the candidates: a circle of radius 1 going from x = 0
        // to x = 10 asks for -1 to 11. The tests below decide which were really met.
        both.Combine(start, end);
        FixtureCandidates near(candidates_);
        physics.box2d().QueryAABB(&near, both);
        for (b2Fixture* g : near.found) {
            const b2Body* other = g->GetBody();
            const GameObject* theirs = ObjectOf(g);
            if (other == body_ || mine == nullptr || theirs == nullptr) continue;
            if (body_->GetType() != b2_dynamicBody && other->GetType() != b2_dynamicBody) continue;
            if (!physics.LayersMeet(mine->layer, theirs->layer)) continue;
            const b2Transform& otherXf = other->GetTransform();
            // Touching at the start is an old contact; touching at the end, Box2D reports.
            if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, fromXf, otherXf)) continue;
            if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, toXf, otherXf)) continue;
            b2TOIInput input;
            input.proxyA.Set(f->GetShape(), 0);
            input.proxyB.Set(g->GetShape(), 0);
            input.sweepA = sweep;
            input.sweepB.localCenter.SetZero();
            // The other body is held still at its present pose, so only this body's travel is
            // swept.
            input.sweepB.c0 = input.sweepB.c = otherXf.p;
            input.sweepB.a0 = input.sweepB.a = other->GetAngle();
            input.sweepB.alpha0 = 0.0f;
            input.tMax = 1.0f;
            b2TOIOutput output;
            b2TimeOfImpact(&output, &input);
            // A candidate inside the box that the shape missed on its way ends as separated and is
            // not reported.
            if (output.state == b2TOIOutput::e_touching) physics.ReportSwept(f, g);
        }
    }
}

void Rigidbody2D::SyncToTransform() {
    if (body_ == nullptr || !body_->IsEnabled()) return;
    if (!SamePose(PoseOf(*body_), agreedBody_)) WriteObjectPose();
    // Renewed even when the solver moved nothing, since the game's own moves have been swept by
    // now and must not be swept again.
    travelFrom_ = PoseOf(*body_);
}

}  // namespace pt
